#pragma once
// The prize table of the favo box the player picks.
#include <vector>

#include "game/shell/BoxRewardItem.h"

namespace game {

struct BoxReward {
    std::vector<BoxRewardItem> BoxRewardItemList;  // elements BoxRewardItem, in order
};

}  // namespace game
