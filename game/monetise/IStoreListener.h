#pragma once
// Who receives the store's callbacks (IAPManager's StoreListener). All arrive on the main
// thread, in a later frame than the call that caused them.
#include "game/monetise/StoreTypes.h"

namespace game {

class StoreController;

class IStoreListener {
  public:
    virtual ~IStoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // A paid purchase (new, or delivered again because it was left pending). Complete lets
    // the store consume it; Pending keeps it for a later delivery.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    // `product` is null when the store does not know the product asked for.
    virtual void OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(StoreController* controller) = 0;
};

}  // namespace game
