#pragma once
// A purchase the store delivered and whose receipt was accepted, with what its receipt vouches
// for: the order id and the store's product id (for Google Play, read from the signed order
// only). The handler that credits it sets `result`: Complete once the credit is safely stored
// (or was already), Pending to have the store deliver it again later.
#include <string>

#include "game/monetise/StoreTypes.h"

namespace game {

struct PurchaseEventArgs {
    const StoreProduct& purchasedProduct;
    std::string orderId;         // one order credits once, whatever transaction carries it
    std::string storeProductId;  // the product really bought, in the running store's ids
    PurchaseProcessingResult result = PurchaseProcessingResult::Complete;
};

}  // namespace game
