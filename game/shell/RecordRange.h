#pragma once
// The values the game itself can give a record. A stored record holding others (edited by
// hand, written by a faulty build) would refuse every bet or run its numbers off their plates,
// so on load each value outside is brought to the nearest end of its range.
#include <cstdint>
#include <string>
#include <vector>

#include "game/shell/GameData.h"

namespace game {

class RecordRange {
  public:
    // No level the curve leads to in a lifetime of play is past this; the badge shows four
    // digits.
    static constexpr int32_t kMaxLevel = 9999;
    // Achievement goals have three steps.
    static constexpr int32_t kGoalSteps = 3;

    // Brings `record` into range; one line per value changed ("PlayerChip -5000 -> 0").
    static std::vector<std::string> Apply(GameData& record);
};

}  // namespace game
