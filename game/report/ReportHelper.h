#pragma once
// The reporting service: immediate, fire-and-forget form posts of the report tables "Login",
// "UserInfo", "Pay" and "CoinItem" to the report service, and the check for purchases that
// were paid but never delivered ("PayReissue"). Reports are sent only once the player is
// registered with the user center (the record's QuorLogin, see QuorCenterHelper); before that
// a report is dropped. A failed post is not retried and its reply is not read. The queued
// play-tracking reports are AzureReportHelper's.
//
// A long-lived service of the first scene: the first copy to wake is ReportHelper::Instance
// and survives scene loads; a duplicate (the first scene loaded again) destroys itself at once.
//
// Callers:
//   start-up step 4        ReportHelper::Instance->InitStart()
//   the ledger             every chip change, through the CoinReporter hook set at InitStart
//   the table, level-up    if (auto* r = ReportHelper::Instance) r->UserInfo2();
//   the shop, after a completed purchase has been credited:
//       if (auto* r = game::ReportHelper::Instance)
//           r->Pay2(transactionId, "GooglePlay", storeProductId, 1, "Chip", chipsCredited,
//                   GameDataManager::GameData->PlayerChip);
//   (the shop's attribution event is AppFlyerHelper::TrackIAP, see AppFlyerHelper.h).
//
// The report base URL is the build setting "ReportBaseUrl" (ending in "/"; empty = offline:
// nothing is sent and the reissue check ends at once).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/progress/CoinReporter.h"
#include "game/report/ReportForm.h"

namespace game {

class ReportHelper : public engine::Component, public CoinReporter {
  public:
    static inline ReportHelper* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Start-up step 4 (the record is loaded): takes the ledger's chip changes, hands the report
    // queue to the record's saves, sends "Login", then starts the reissue check.
    void InitStart();
    // InitStart has run in this launch.
    bool started() const { return started_; }

    void Login2();
    void UserInfo2();
    // A completed purchase. `currency`:`buyAmount`:`balance` is the "Coin" value; the shop
    // passes "Chip", the chips credited and the balance after the credit.
    void Pay2(std::string_view OrderId, std::string_view PayType, std::string_view goodsID,
              int32_t goodsAmount, std::string_view currency, int64_t buyAmount, int64_t balance);
    // Each value is sent only when not empty; the ledger fills one side per change.
    void CoinItem2(std::string_view LostItem, std::string_view LostCoin,
                   std::string_view LostReason, std::string_view GainItem,
                   std::string_view GainCoin, std::string_view GainReason);
    // CoinReporter: one chip change of the ledger as a "CoinItem" report. Never throws.
    void CoinItem(const CoinChange& change) override;

    // Asks the report service for purchases that were never delivered and credits their chips
    // ("PayReissue"), then saves the record at once. Once per launch, from InitStart.
    engine::Routine PayReissue();
    // The reissue check of this launch has ended (any outcome).
    bool reissueDone() const { return reissueDone_; }

    // Deletes every character outside letters, digits and _ : ( ) . -
    static std::string Filter(std::string_view str);
    // The package id sent in reports: the Amazon one on the Amazon build.
    static std::string getPackageName();

    // How the player is told of a reissue credit: the shop's notice dialog (text, button
    // caption; an empty caption is the default button). Until the shop sets it, the notice is
    // logged.
    static inline std::function<void(const std::string& desc, const std::string& btn)> SendNotice;

  private:
    // Posts `form` to the report service as table `table` when the player is registered;
    // otherwise waits a frame and drops it.
    engine::Routine Report2WWWUpload(std::string table, ReportForm form);
    void Send(const char* table, ReportForm form);

    bool started_ = false;
    bool reissueDone_ = false;
};

}  // namespace game
