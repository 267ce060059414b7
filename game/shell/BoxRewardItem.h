#pragma once
// One prize of a favo box table (element BoxRewardItem inside BoxReward / BoxNotReward).
#include <cstdint>

namespace game {

struct BoxRewardItem {
    int32_t Id = 0;
    int32_t Type = 0;    // 0 = a favo item drawn by the ledger; anything else = chips
    int32_t Amount = 0;  // chips of a chip prize
    int32_t Prop = 0;    // draw weight
};

}  // namespace game
