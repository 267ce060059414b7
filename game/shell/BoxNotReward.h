#pragma once
// The prize table shown in the favo boxes the player did not pick.
#include <vector>

#include "game/shell/BoxRewardItem.h"

namespace game {

struct BoxNotReward {
    std::vector<BoxRewardItem> BoxRewardItemList;  // elements BoxRewardItem, in order
};

}  // namespace game
