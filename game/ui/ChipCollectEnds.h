#pragma once
// Where a chip-collect group class sends its chips when no target was given: one set per
// class, shared by all its groups. They start at the reference layout's balance corner and
// are fitted to the screen when the first group of the class is created; Intial overwrites
// EndPosition.
#include "engine/core/Vector2.h"

namespace game {

struct ChipCollectEnds {
    engine::Vector2 EndPosition{321.9f, 318.8f};
    engine::Vector2 EndPosition_Home{321.9f, 318.8f};
    engine::Vector2 EndPosition_Play{265.9f, 318.8f};
    bool created = false;
};

}  // namespace game
