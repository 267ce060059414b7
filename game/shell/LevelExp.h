#pragma once
// Experience per level: positions 0 to Formula - 1 of LevelItemList come from the table;
// beyond, each level needs Interval more than the last listed item.
#include <cstdint>
#include <vector>

#include "game/shell/LevelItem.h"

namespace game {

struct LevelExp {
    int32_t Interval = 0;
    int32_t Formula = 0;
    std::vector<LevelItem> LevelItemList;  // elements LevelItem, in order
};

}  // namespace game
