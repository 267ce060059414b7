#pragma once
// One listed level reward (element LevelRewardItem inside LevelReward).
#include <cstdint>

namespace game {

struct LevelRewardItem {
    int32_t Level = 0;
    int32_t RewardChip = 0;
};

}  // namespace game
