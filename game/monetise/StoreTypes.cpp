/*
 * Maps the two failure enums to fixed log names, one switch for each. The returned views point at
 * string literals, so they stay valid for the whole run.
 */
#include "game/monetise/StoreTypes.h"

namespace game {

std::string_view ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        // Unknown leaves the switch to share the last return with numbers outside the enum, so an
        // unlisted value still gets a name.
        case PurchaseFailureReason::Unknown:
            break;
    }
    return "Unknown";
}

std::string_view ReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        // Here the shared fallback is a real reason: a value outside the enum also reads as
        // AppNotKnown.
        case InitializationFailureReason::AppNotKnown:
            break;
    }
    return "AppNotKnown";
}

}  // namespace game
