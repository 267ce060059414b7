#pragma once
// The words the purchase service and the store speak: product types, the answer to a
// delivered purchase, why a purchase or the store's start failed, and a product as the
// store describes it once it knows it.
#include <map>
#include <string>
#include <string_view>

namespace game {

enum class ProductType { Consumable, NonConsumable, Subscription };

// What the game answers a delivered purchase: Complete lets the store consume it; Pending
// keeps it with the store, which delivers it again later (at the next start at the latest).
enum class PurchaseProcessingResult { Complete, Pending };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

// "SignatureInvalid" ...: the names the logs carry.
std::string_view ReasonName(PurchaseFailureReason reason);
std::string_view ReasonName(InitializationFailureReason reason);

// Store names of the store-specific id sets.
struct StoreNames {
    static constexpr const char* GooglePlay = "GooglePlay";
    static constexpr const char* AppleAppStore = "AppleAppStore";
    static constexpr const char* MacAppStore = "MacAppStore";
    static constexpr const char* WinRT = "WinRT";
    static constexpr const char* AmazonApps = "AmazonApps";
};

// Store name -> that store's product id.
using StoreIds = std::map<std::string, std::string>;

// One product as the store delivers it: its definition, and for a purchase, the purchase's
// transaction id and receipt (a JSON text {"Store", "TransactionID", "Payload"}).
struct StoreProduct {
    std::string id;               // the game's product id (definition id)
    std::string storeSpecificId;  // the product id in the running store
    ProductType type = ProductType::Consumable;
    std::string localizedTitle;
    std::string localizedPriceString;
    std::string transactionID;
    std::string receipt;  // empty: no receipt

    bool hasReceipt() const { return !receipt.empty(); }
};

}  // namespace game
