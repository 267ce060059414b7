/*
 * Turns game events into form posts and runs the reissue check, both as coroutines started on this
 * component. Each report method builds its form at once from the current record and passes it to
 * Send, which starts Report2WWWUpload; registration and the base URL are checked there, not by the
 * callers. InitStart connects the ledger and the record's saves to this object, and OnDestroy
 * disconnects them. PayReissue waits for the service's answer, then credits, saves and notifies in
 * that order.
 */
#include "game/report/ReportHelper.h"
#include "game/progress/SaveService.h"

#include <exception>

#include "engine/codec/UrlEncode.h"
#include "engine/core/Debugger.h"
#include "engine/core/Screen.h"
#include "engine/core/SingleInstance.h"
#include "engine/device/PackageBridge.h"
#include "engine/net/WebClient.h"
#include "game/progress/Tombstone.h"
#include "game/report/PayReissueReply.h"
#include "game/report/ReportDataManager.h"
#include "game/report/ReportForms.h"
#include "game/report/ReportValues.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/LanguageService.h"
#include "game/shell/PackageManager.h"
#include "game/shell/StartupHooks.h"

namespace game {

P38_REGISTER_COMPONENT(ReportHelper);

namespace {

// A record that is not loaded counts as unregistered, so a report made that early is dropped
// rather than reading through null.
bool Registered() {
    const GameData* record = GameDataManager::GameData.get();
    return record && record->QuorLogin;
}

DeviceReportFacts DeviceFacts() {
    DeviceReportFacts facts;
    facts.Brand = PackageManager::GetAndroidOSModel();
    facts.OsVersion = engine::GetPackageBridge().OperatingSystem();
    facts.ScreenWidth = engine::Screen::width;
    facts.ScreenHeight = engine::Screen::height;
    return facts;
}

}  // namespace

void ReportHelper::Awake() {
    engine::ClaimSingleInstance(Instance, this);
}

void ReportHelper::OnDestroy() {
    // Only the surviving instance clears the hooks; a duplicate being destroyed must leave the
    // first one's in place. The ledger holds a plain pointer to this object, which would dangle if
    // it stayed set. The test reads Instance, so it comes before the release.
    if (Instance == this) {
        Tombstone::Instance().SetCoinReporter(nullptr);
        StartupHooks::StageReportList = nullptr;
    }
    engine::ReleaseSingleInstance(Instance, this);
}

void ReportHelper::InitStart() {
    started_ = true;
    // Set before the reissue check starts, so that a reissue credit is itself reported as a chip
    // change.
    Tombstone::Instance().SetCoinReporter(this);
    // The lambda captures nothing and looks the queue up on each call, so it stays valid after
    // ReportDataManager::Reset.
    StartupHooks::StageReportList = [] { return ReportDataManager::Instance().Stage(); };
    Login2();
    StartRoutine(PayReissue());
}

std::string ReportHelper::Filter(std::string_view str) {
    return ReportForms::Filter(str);
}

std::string ReportHelper::getPackageName() {
    return GameDataManager::Instance()->AmazonVisible ? ReportValues::kAmazonPackageId
                                                      : ReportValues::kGooglePackageId;
}

// The form is moved into the coroutine's own parameter, so it outlives this call while the post is
// under way.
void ReportHelper::Send(const char* table, ReportForm form) {
    StartRoutine(Report2WWWUpload(table, std::move(form)));
}

void ReportHelper::Login2() {
    Send("Login", ReportForms::Login(ReportValues::Current(), DeviceFacts()));
}

void ReportHelper::UserInfo2() {
    Send("UserInfo", ReportForms::UserInfo(ReportValues::Current()));
}

void ReportHelper::Pay2(std::string_view OrderId, std::string_view PayType,
                        std::string_view goodsID, int32_t goodsAmount, std::string_view currency,
                        int64_t buyAmount, int64_t balance) {
    Send("Pay", ReportForms::Pay(ReportValues::Current(), OrderId, PayType, goodsID, goodsAmount,
                                 currency, buyAmount, balance));
}

// The views need to live only for this call: the form holds its own strings before the upload
// starts.
void ReportHelper::CoinItem2(std::string_view LostItem, std::string_view LostCoin,
                             std::string_view LostReason, std::string_view GainItem,
                             std::string_view GainCoin, std::string_view GainReason) {
    Send("CoinItem", ReportForms::CoinItem(ReportValues::Current(), LostItem, LostCoin, LostReason,
                                           GainItem, GainCoin, GainReason));
}

void ReportHelper::CoinItem(const CoinChange& change) {
    // A report never gets in the way of the change it reports.
    try {
        // The two item names are left empty, and empty values are not sent, so a ledger change
        // carries only coin amounts and reasons.
        CoinItem2("", change.LostCoin(), change.LostReason(), "", change.GainCoin(),
                  change.GainReason());
    } catch (const std::exception& e) {
        engine::Debugger::Warn("CoinItem report not sent: {0}", e.what());
    }
}

// Both parameters are taken by value: a reference could dangle once the routine is suspended and
// its caller has returned.
engine::Routine ReportHelper::Report2WWWUpload(std::string table, ReportForm form) {
    const std::string base = BuildSettings::Url("ReportBaseUrl");
    if (!Registered() || base.empty()) {
        co_await engine::NextFrame();
        co_return;
    }
    // The base already ends in "/", so the table "Pay" is posted to the path "v1/Pay" below it.
    auto request = engine::GetWebClient().PostForm(base + "v1/" + table, form.Encode());
    // The lambda holds only a raw pointer; `request` stays in the coroutine's frame and keeps the
    // object alive until the wait ends.
    co_await engine::WaitUntil([r = request.get()] { return r->Done(); });
}

engine::Routine ReportHelper::PayReissue() {
    reissueDone_ = false;
    const std::string base = BuildSettings::Url("ReportBaseUrl");
    if (base.empty()) {
        // Set on this path too, or code waiting on reissueDone() would wait for ever when offline.
        reissueDone_ = true;
        co_return;
    }
    // Unlike the reports, this check does not require registration: before it, the user id sent is
    // the record's DataId, or empty without a record.
    const ReportValues v = ReportValues::Current();
    // The ids are escaped as query values: the user id comes from the user center.
    const std::string url = base + "PayReissue?packageId=" + engine::UrlEncodeRfc3986(v.PackageId) +
                            "&userId=" + engine::UrlEncodeRfc3986(v.UserId) +
                            "&ServerId=" + engine::UrlEncodeRfc3986(v.ServerId);
    auto request = engine::GetWebClient().Get(url);
    co_await engine::WaitUntil([r = request.get()] { return r->Done(); });
    // Raised before the outcome is known, so a failed request also counts as ended. No suspension
    // follows, so other routines on this thread see the flag only after any credit below is
    // finished; code called from here already sees it set.
    reissueDone_ = true;
    if (!request->Ok()) co_return;
    engine::Debugger::Log("CheckPayReissue.query Success : " + request->Text());
    const PayReissueReply reply = PayReissueReply::Parse(request->Text());
    // Only Reissue leaves the switch; the other outcomes end the routine with a log line and no
    // credit.
    switch (reply.outcome) {
        case PayReissueReply::Outcome::NotJson:
            engine::Debugger::Warn("CheckPayReissue: the reply is not a JSON object");
            co_return;
        case PayReissueReply::Outcome::NoReissue:
            engine::Debugger::Log("CheckPayReissue.query failed not completed : " +
                                  request->Text());
            co_return;
        case PayReissueReply::Outcome::TooLarge:
            engine::Debugger::LogError(
                "CheckPayReissue: the reissue is larger than one credit; "
                "nothing is credited");
            co_return;
        case PayReissueReply::Outcome::Reissue:
            break;
    }
    // The record is tested here, after the wait, because it may have changed while the request
    // ran. An amount of 0 or less ends without credit, save or notice.
    if (reply.Chips <= 0 || !GameDataManager::GameData) co_return;
    Tombstone::Instance().AddResource(reply.Chips, Tombstone::kChips, "PayReissue", 0);
    // The service answers a reissue only once: the credit must reach the disk now, not at the
    // next pause or quit, or a crash in between loses a purchase that was paid for.
    if (!SaveService::TrySaveData())
        engine::Debugger::LogError("CheckPayReissue: the credit did not reach the disk yet");
    const std::string text = LanguageService::Instance().GetFromFile("Common", "REISSUE_CONTENT");
    // Calling an empty std::function throws, so the hook is tested first.
    if (SendNotice)
        SendNotice(text, "");
    else
        engine::Debugger::Log("Reissue notice: " + text);
}

}  // namespace game
