/*
 * Looks pockets up by linear search in the header's constant tables and turns wheel positions into
 * angles.
 */
#include "game/rules/Wheel.h"

#include <algorithm>

namespace game {

bool IsPocket(int32_t num) {
    return num >= 0 && num < kPocketCount;
}

bool IsBlackNum(int32_t num) {
    return std::find(RouletteTurntableBlackNums.begin(), RouletteTurntableBlackNums.end(), num) !=
           RouletteTurntableBlackNums.end();
}

PocketColour ColourOf(int32_t num) {
    if (num == 0 || num == kDoubleZero) return PocketColour::Green;
    // Whatever is neither green nor in the black table is Red, so 40 is Red too; ask IsPocket
    // first when the number may be out of range.
    return IsBlackNum(num) ? PocketColour::Black : PocketColour::Red;
}

std::string NumText(int32_t num) {
    return num == kDoubleZero ? "00" : std::to_string(num);
}

int32_t WheelIndexOf(int32_t num) {
    const auto it = std::find(RouletteTurntableNums.begin(), RouletteTurntableNums.end(), num);
    if (it == RouletteTurntableNums.end()) return -1;
    return static_cast<int32_t>(it - RouletteTurntableNums.begin());
}

double PocketAngle(int32_t wheelIndex) {
    // Index 0 gives 0.5 * 360 / 38, about 4.74 degrees; index 19 gives about 184.74.
    return (wheelIndex + 0.5) * 360.0 / kPocketCount;
}

}  // namespace game
