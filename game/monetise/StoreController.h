#pragma once
// The started store: its products and the purchase call. Valid while the store lives.
#include <string_view>
#include <vector>

#include "game/monetise/StoreTypes.h"

namespace game {

class StoreController {
  public:
    virtual ~StoreController() = default;
    virtual std::vector<StoreProduct> AllProducts() const = 0;
    // The product with game id `id`, or null.
    virtual const StoreProduct* WithID(std::string_view id) const = 0;
    // Opens the store's purchase dialog; the result comes through the listener.
    virtual void InitiatePurchase(const StoreProduct& product, std::string_view payload) = 0;
    // Finishes a purchase the game answered Pending and has since delivered.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

}  // namespace game
