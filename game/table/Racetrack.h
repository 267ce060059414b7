#pragma once
// Neighbour bets of the racetrack: a pocket and its neighbours on each side around the table's
// wheel (its order, wrapping round), placed as straight-up bets. Plain functions.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Wheel;

inline constexpr int32_t kMinNeighbours = 1;
inline constexpr int32_t kMaxNeighbours = 4;

// `num` and `n` pockets on each side of it on `wheel`, in wheel order from the first on the
// left (2n + 1 pockets). Empty when `num` is not a pocket of it or `n` is outside 1..4.
std::vector<int32_t> NeighbourNumbers(int32_t num, int32_t n, const Wheel& wheel);
// The straight-up bet keys ("1_<pocket>", 00 as 37) of NeighbourNumbers(num, n, wheel).
std::vector<std::string> NeighbourKeys(int32_t num, int32_t n, const Wheel& wheel);

}  // namespace game
