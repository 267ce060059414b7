#pragma once
// The purchase service: the product catalogue of the chip shop, the purchases, and what a
// completed purchase does (credit the pack's TotalCoin with reason "IAPBuy", store the record,
// tell the player, report it). A long-lived service of the first scene: the first copy to wake
// is IAPHelper::Instance and survives scene loads; a duplicate destroys itself at once.
//
// A delivered purchase is completed with the store only once its chips and its transaction id
// (GameData::CreditedOrderList) have reached storage; a transaction already credited is
// completed without a second credit. A product that matches no pack of the configuration
// credits nothing: the player sees "BUY_FAILED" and the purchase stays with the store, so a
// later configuration can deliver it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/monetise/PurchaseEventArgs.h"
#include "game/monetise/StoreTypes.h"

namespace engine {
class Node;
}

namespace game {

class IAPHelper : public engine::Component {
  public:
    static inline IAPHelper* Instance = nullptr;

    // The catalogue: entry i of each list is the same pack (and the shop row StoreItemId i).
    static const std::array<std::string, 6> GoodsIds;
    static const std::array<std::string, 6> ANDROIDIDs;
    static const std::array<std::string, 6> WSAIDs;
    static const std::array<std::string, 6> iOSIDs;
    static const std::array<std::string, 6> AmazonIDs;

    std::vector<StoreProduct> skusInfo;  // the store's products, fetched when the shop opens

    void Awake() override;
    void OnDestroy() override;

    // Start-up step 4, once the record is loaded: starts the store with the catalogue.
    void InitStart();
    // InitStart has run in this launch.
    bool started() const { return init; }

    void Buy(std::string_view goodsId);
    void Buy(int index);
    // skusInfo = the store's products; throws before the store has started.
    void GetProducts();
    // A notice over the scene on screen: `desc`, and a button saying `btn` (empty: "OK").
    void SendNotice(const std::string& desc, const std::string& btn);

    // The manager's events.
    void Instance_OnProcessPurchase(PurchaseEventArgs& e);
    void Instance_OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason);
    void Instance_OnPurchasingDisabled();

  private:
    bool init = false;
    bool ownsReissueNotice_ = false;
    int failedId_ = 0, processId_ = 0, disabledId_ = 0;
};

}  // namespace game
