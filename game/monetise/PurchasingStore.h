#pragma once
// The app store's in-app purchasing service as the game uses it: started once with the
// listener and the product configuration, then reached through the StoreController it hands
// the listener. A receipt of a store other than Google Play is checked by that store's own
// verification (VerifyReceipt). The desktop build and the tests use SimulatedStore, the
// browser build BrowserStore (its packs are bought in the app only); a phone
// build installs its own implementation with SetPurchasingStore (an Amazon build must then
// verify receipts with Amazon's receipt verification service).
#include <memory>
#include <string>
#include <string_view>

#include "game/monetise/ConfigurationBuilder.h"
#include "game/monetise/IStoreListener.h"

namespace game {

class PurchasingStore {
  public:
    virtual ~PurchasingStore() = default;
    // "GooglePlay" or "AmazonApps": the store this build sells through ("Browser": none).
    virtual std::string StoreName() const = 0;
    virtual void Initialize(IStoreListener* listener, const ConfigurationBuilder& builder) = 0;
    // `listener` goes away: nothing more is delivered to it.
    virtual void Detach(IStoreListener* listener) = 0;
    // True only when this store issued `payload` as the receipt of `transactionId` for the
    // product `storeSpecificId`.
    virtual bool VerifyReceipt(std::string_view transactionId, std::string_view storeSpecificId,
                               std::string_view payload) const = 0;
};

// The process's store (a SimulatedStore for this build's flavour, in the browser a BrowserStore,
// unless another was installed).
PurchasingStore& GetPurchasingStore();
// Installs `store`; null goes back to the simulated one (made again on next use).
void SetPurchasingStore(std::shared_ptr<PurchasingStore> store);

}  // namespace game
