/*
 * Turns a pocket and a neighbour count into the straight-up bets around it, by walking the wheel's
 * order.
 */
#include "game/table/Racetrack.h"

#include "game/rules/Wheel.h"

namespace game {

std::vector<int32_t> NeighbourNumbers(int32_t num, int32_t n, const Wheel& wheel) {
    const int32_t at = wheel.WheelIndexOf(num);
    if (at < 0 || n < kMinNeighbours || n > kMaxNeighbours) return {};
    const int32_t count = wheel.PocketCount();
    std::vector<int32_t> out;
    // Adding count keeps the index from going negative: at index 0 of 37 pockets, k = -1 gives 36.
    for (int32_t k = -n; k <= n; ++k)
        out.push_back(wheel.Order()[static_cast<size_t>((at + k + count) % count)]);
    return out;
}

std::vector<std::string> NeighbourKeys(int32_t num, int32_t n, const Wheel& wheel) {
    std::vector<std::string> keys;
    for (int32_t pocket : NeighbourNumbers(num, n, wheel))
        keys.push_back("1_" + std::to_string(pocket));
    return keys;
}

}  // namespace game
