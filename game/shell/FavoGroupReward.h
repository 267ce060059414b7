#pragma once
// Chips for completing one favo group (= position in XmlConfig::FavoGroupRewardList).
#include <cstdint>

namespace game {

struct FavoGroupReward {
    int32_t Id = 0;
    int32_t Reward = 0;
};

}  // namespace game
