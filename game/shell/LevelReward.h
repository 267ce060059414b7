#pragma once
// Chips for reaching levels: the listed items up to Formula (ascending Level), then every
// Interval-th level above Formula pays RewardChip. Interval is positive.
#include <cstdint>
#include <vector>

#include "game/shell/LevelRewardItem.h"

namespace game {

struct LevelReward {
    int32_t Interval = 0;
    int32_t Formula = 0;
    int32_t RewardChip = 0;
    std::vector<LevelRewardItem> LevelRewardItemList;  // elements LevelRewardItem, in order
};

}  // namespace game
