#pragma once
// The store of the desktop build and the tests, behaving as the game expects of a real one:
// it starts a frame after Initialize with the configured products, opens a "purchase dialog"
// that ends a frame later (or `dialogSeconds` of real time) in a paid purchase, a
// cancellation or a declined payment, and hands every paid purchase to the listener with a
// receipt. A purchase the game leaves pending stays with the store (in the key/value store
// under "SimulatedStore") and is delivered again when the store next starts.
//
// Receipts: as Google Play, the payload {"json", "signature"} with the order signed (SHA-1
// RSA) by `signingKeyPem`; without a key the signature is empty and no receipt can verify.
// As the Amazon Appstore, a payload {"receiptId", "sku", "userId"} that VerifyReceipt accepts
// only when this store issued it. Tests switch outcomes on demand.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/monetise/PurchasingStore.h"
#include "game/monetise/StoreController.h"

namespace game {

class SimulatedStore final : public PurchasingStore,
                             public StoreController,
                             public std::enable_shared_from_this<SimulatedStore> {
  public:
    static constexpr const char* StateKey = "SimulatedStore";

    // The outcome of the next purchase dialogs, in order (then Paid again).
    enum class Outcome { Paid, PaidWithoutReceipt, Cancelled, Declined };

    SimulatedStore(std::string storeName, std::string signingKeyPem);

    // The store for this process: the flavour's name, and the signing key: the development key
    // (kDevelopmentStoreKeyPem), or, with development settings, the PEM file named by the
    // environment variable P38_StoreTestKey when that is set. Release settings refuse both.
    static std::shared_ptr<SimulatedStore> ForBuild(bool amazon);

    std::string StoreName() const override { return storeName_; }
    void Initialize(IStoreListener* listener, const ConfigurationBuilder& builder) override;
    void Detach(IStoreListener* listener) override;
    bool VerifyReceipt(std::string_view transactionId, std::string_view storeSpecificId,
                       std::string_view payload) const override;

    std::vector<StoreProduct> AllProducts() const override { return products_; }
    const StoreProduct* WithID(std::string_view id) const override;
    void InitiatePurchase(const StoreProduct& product, std::string_view payload) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    // Controls for tests.
    std::deque<Outcome> nextOutcomes;
    std::optional<InitializationFailureReason> failInitialize;
    bool deliverTwice = false;  // each paid purchase reaches the listener twice
    double dialogSeconds = 0;   // real time the purchase dialog stays up (0: one frame)

    // Paid purchases the game has not completed yet (transaction ids).
    std::vector<std::string> PendingTransactions() const;
    const ConfigurationBuilder& builder() const { return builder_; }
    bool initialized() const { return initialized_; }
    // A paid purchase of `product` as this store would deliver it (for tests that send
    // receipts through the listener themselves).
    StoreProduct MakePurchase(const StoreProduct& product);
    // Hands `product` to the listener now, as a delivery does; Complete consumes it.
    PurchaseProcessingResult Deliver(const StoreProduct& product);
    // Called when a purchase is consumed (tests check what was stored by then).
    std::function<void(const StoreProduct&)> onConsumed;

  private:
    struct Purchase {
        StoreProduct product;
    };
    void Later(double seconds, std::function<void(SimulatedStore&)> step);
    void Load();
    void Save() const;
    std::string Receipt(const StoreProduct& product, const std::string& transactionId);

    std::string storeName_;
    std::string signingKeyPem_;
    IStoreListener* listener_ = nullptr;
    ConfigurationBuilder builder_;
    std::vector<StoreProduct> products_;
    std::vector<StoreProduct> pending_;                        // paid, not completed
    std::vector<std::pair<std::string, std::string>> issued_;  // transaction id -> payload
    int64_t serial_ = 0;
    bool initialized_ = false;
    bool dialogOpen_ = false;
};

}  // namespace game
