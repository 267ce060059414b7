#pragma once
// One row of the experience table (element LevelItem inside LevelExp).
#include <cstdint>

namespace game {

struct LevelItem {
    int32_t Id = 0;   // the level it describes; the game reads the item at position = level
    int32_t Exp = 0;  // experience needed to pass that level
};

}  // namespace game
