#pragma once
// One shop pack; its position in XmlConfig::StoreItemList is its shop slot.
#include <cstdint>
#include <string>

namespace game {

struct StoreItem {
    int32_t Id = 0;
    std::string GoodsId;    // the store's product identifier
    int32_t Coin = 0;       // base chips shown
    std::string Bouns;      // bonus label, shown as written
    int32_t TotalCoin = 0;  // chips credited on purchase
    std::string Price;      // price label, shown as written
};

}  // namespace game
