#pragma once
// One group of cross-promotion items of "AD/AdConfig"; the quit dialog uses IsFull groups.
#include <string>
#include <vector>

#include "game/monetise/AdItem.h"

namespace game {

struct AdData {
    int Index = 0;
    std::string Name;
    bool IsTriangle = false;
    bool IsBanner = false;
    bool IsFull = false;
    std::vector<::game::AdItem> AdItem;
};

}  // namespace game
