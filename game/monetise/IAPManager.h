#pragma once
// The thin purchase manager over the store: registers the catalogue with the store, receives
// the store's callbacks through its StoreListener, checks each receipt, and re-raises them as
// three events. IAPHelper is its only user.
//
// Receipt rule: a purchase is passed on as OnProcessPurchase only with a receipt that its store
// accepts. Google Play: the order is signed with GooglePublicKey, and the signed order alone
// says what was bought — it must carry an order id (this transaction's), this product, the
// package of this app (the StorePackageName setting) and the state purchased (0). A signed
// order still pending (state 2) waits with the store (Pending, nothing raised) until it
// completes; a cancelled one (1) is refused. Any other store's receipt goes through that
// store's own check. Anything refused (no receipt, not JSON, a missing field, a bad signature,
// a key that is not Base64, another package, a cancelled order) is logged, raised as
// OnPurchaseFailed(SignatureInvalid) and completed, so the store does not offer it again.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/monetise/IAPSettings.h"
#include "game/monetise/IStoreListener.h"
#include "game/monetise/PurchaseEventArgs.h"
#include "game/monetise/PurchasingStore.h"
#include "game/monetise/ServiceEvent.h"

namespace game {

class IAPManager {
  public:
    class StoreListener final : public IStoreListener {
      public:
        explicit StoreListener(IAPManager& manager) : manager_(manager) {}
        void OnInitializeFailed(InitializationFailureReason reason) override;
        PurchaseProcessingResult ProcessPurchase(const StoreProduct& e) override;
        void OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason) override;
        void OnInitialized(StoreController* controller) override;

        // True only when `signature` (Base64) is `publicKey`'s SHA-1 RSA signature of `json`.
        // A key or signature that is not Base64 is logged and false.
        static bool VerifyGooglePlay(std::string_view json, std::string_view signature,
                                     std::string_view publicKey);

        // What a receipt's check decided.
        enum class Verdict { Accepted, Pending, Refused };

      private:
        // The receipt rule above: fills the order id and the product really bought when
        // accepted; `why` says what was wrong or why it waits.
        Verdict Check(const StoreProduct& e, PurchaseEventArgs& order, std::string& why) const;
        IAPManager& manager_;
    };

    static IAPManager* Instance() { return instance_.get(); }

    // Once per run: throws std::invalid_argument("settings.Products") without products; a
    // second call does nothing. Starts the store (GetPurchasingStore) with the catalogue.
    static void Initialize(const IAPSettings& settings);
    // The run is over (the purchase service went): the store stops delivering to this
    // manager, and the next Initialize starts afresh.
    static void Shutdown();
    static bool initialized() { return initialized_; }

    // Starts the store purchase of game product `id`; nothing before the store has started.
    void Purchase(std::string_view id, std::string_view payload);
    // Throws std::runtime_error before the store has started.
    std::vector<StoreProduct> GetProducts() const;
    // Null before the store has started or for an unknown id.
    const StoreProduct* GetProduct(std::string_view id) const;

    ServiceEvent<> OnPurchasingDisabled;
    ServiceEvent<PurchaseEventArgs&> OnProcessPurchase;
    ServiceEvent<const StoreProduct*, PurchaseFailureReason> OnPurchaseFailed;
    // A paid order that is not complete yet (it stays with the store).
    ServiceEvent<const StoreProduct*> OnPurchasePending;

    const IAPSettings& settings() const { return _settings; }
    const ConfigurationBuilder& builder() const { return builder_; }
    StoreController* storeController() const { return _storeController; }

  private:
    static inline std::unique_ptr<IAPManager> instance_;
    static inline bool initialized_ = false;

    IAPSettings _settings;
    std::unique_ptr<StoreListener> _listener;
    StoreController* _storeController = nullptr;
    PurchasingStore* store_ = nullptr;
    ConfigurationBuilder builder_;
};

}  // namespace game
