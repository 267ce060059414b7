#pragma once
// Sell price of one favo item by its star value (= position in XmlConfig::StarRewardList).
#include <cstdint>

namespace game {

struct StarReward {
    int32_t Id = 0;
    int32_t Reward = 0;
};

}  // namespace game
