#pragma once
// The purchase service: the product catalogue of the chip shop, the purchases, and what a
// completed purchase does (credit the pack's TotalCoin with reason "IAPBuy", store the record,
// tell the player, report it). A long-lived service of the first scene: the first copy to wake
// is IAPHelper::Instance and survives scene loads; a duplicate destroys itself at once.
//
// Only what the receipt vouches for is credited: the pack of the product really bought (for
// Google Play, the signed order's), once per order id. A delivered purchase is completed with
// the store only once its chips and its order id (GameData::CreditedOrderList) have reached
// storage; an order already credited is completed without a second credit. A product that
// matches no pack of the configuration credits nothing: the player sees "BUY_FAILED" and the
// purchase stays with the store, so a later configuration can deliver it. The player is told
// of every outcome: the chips that arrived, a payment still pending, or why nothing came.
//
// Notices go on the service's own canvas ("IAPCanvas" under its node, which is a kept root
// drawn above every scene), so one that arrives during a scene change is not lost.
#include <array>
#include <optional>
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
    // A notice over whatever scene is on screen: `desc`, and a button saying `btn` (empty: "OK").
    void SendNotice(const std::string& desc, const std::string& btn);

    // The manager's events.
    void Instance_OnProcessPurchase(PurchaseEventArgs& e);
    void Instance_OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason);
    void Instance_OnPurchasePending(const StoreProduct* product);
    void Instance_OnPurchasingDisabled();

    // The position in the catalogue of the store product `storeProductId` (any store's id).
    static std::optional<size_t> CatalogueIndex(std::string_view storeProductId);
    // The "Common" text key of the notice a failed purchase shows; "" for a purchase the
    // player cancelled (they know) or a duplicate of one already delivered.
    static std::string_view FailureNotice(PurchaseFailureReason reason);

  private:
    // A notice is on the service's canvas now.
    bool NoticeShown() const;

    bool init = false;
    bool ownsReissueNotice_ = false;
    int failedId_ = 0, processId_ = 0, disabledId_ = 0, pendingId_ = 0;
    engine::Node* UIParent = nullptr;  // the notices' container "IAPCanvas", found on first use
};

}  // namespace game
