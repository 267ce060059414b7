#pragma once
// A purchase the store delivered and whose receipt was accepted. The handler that credits it
// sets `result`: Complete once the credit is safely stored (or was already), Pending to have
// the store deliver it again later.
#include "game/monetise/StoreTypes.h"

namespace game {

struct PurchaseEventArgs {
    const StoreProduct& purchasedProduct;
    PurchaseProcessingResult result = PurchaseProcessingResult::Complete;
};

}  // namespace game
