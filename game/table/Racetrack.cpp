/*
 * Finds a pocket's neighbours around the wheel and turns them into straight-up bet keys; a refused
 * request gives an empty list in both functions.
 */
#include "game/table/Racetrack.h"

#include "game/rules/Wheel.h"

namespace game {

std::vector<int32_t> NeighbourNumbers(int32_t num, int32_t n) {
    const int32_t at = WheelIndexOf(num);
    if (at < 0 || n < kMinNeighbours || n > kMaxNeighbours) return {};
    std::vector<int32_t> out;
    // Adding kPocketCount keeps the index from going negative at the start of the wheel: at 0 with
    // k -2 gives 36.
    for (int32_t k = -n; k <= n; ++k)
        out.push_back(
            RouletteTurntableNums[static_cast<size_t>((at + k + kPocketCount) % kPocketCount)]);
    return out;
}

std::vector<std::string> NeighbourKeys(int32_t num, int32_t n) {
    std::vector<std::string> keys;
    for (int32_t pocket : NeighbourNumbers(num, n))
        keys.push_back("1_" + std::to_string(pocket));
    return keys;
}

}  // namespace game
