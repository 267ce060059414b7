#pragma once
// One product of the catalogue as the purchase manager registers it with the stores.
#include <string>

#include "game/monetise/StoreTypes.h"

namespace game {

struct MarketProduct {
    std::string Id;  // the game's product id
    std::string GooglePlayProductId;
    std::string IosStoreProductId;
    std::string MacStoreProductId;
    std::string WindowsStoreProductId;
    std::string AmazonStoreProductId;
    ProductType Type = ProductType::Consumable;
};

}  // namespace game
