#pragma once
// The store of the browser build. The web has no app store to sell chips through, so the shop
// shows its packs as everywhere, and a pack tapped opens a notice that purchases are made in
// the app (group "Common", key "BUY_IN_APP", in the player's language), crediting nothing: the
// purchase ends as unavailable, which the game only logs. It starts a frame after Initialize
// with the configured products (their Google Play ids, as the packs are shown), and it issues
// no receipt, so none verifies.
#include <memory>
#include <string>
#include <vector>

#include "game/monetise/PurchasingStore.h"
#include "game/monetise/StoreController.h"

namespace game {

class BrowserStore final : public PurchasingStore,
                           public StoreController,
                           public std::enable_shared_from_this<BrowserStore> {
  public:
    static constexpr const char* Name = "Browser";

    std::string StoreName() const override { return Name; }
    void Initialize(IStoreListener* listener, const ConfigurationBuilder& builder) override;
    void Detach(IStoreListener* listener) override;
    bool VerifyReceipt(std::string_view, std::string_view, std::string_view) const override {
        return false;
    }

    std::vector<StoreProduct> AllProducts() const override { return products_; }
    const StoreProduct* WithID(std::string_view id) const override;
    void InitiatePurchase(const StoreProduct& product, std::string_view payload) override;
    void ConfirmPendingPurchase(const StoreProduct&) override {}

  private:
    IStoreListener* listener_ = nullptr;
    std::vector<StoreProduct> products_;
};

}  // namespace game
