#pragma once
// The American wheel: its 38 pockets (0, 00 and 1 to 36; 37 stands for "00"), their order
// around the wheel, where each pocket sits in the wheel picture, and the colour rule. Plain
// constants and functions; no table state.
#include <array>
#include <cstdint>
#include <string>

namespace game {

inline constexpr int32_t kPocketCount = 38;
inline constexpr int32_t kDoubleZero = 37;  // the pocket shown as "00"

inline constexpr std::array<int32_t, 18> RouletteTurntableRedNums = {
    1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
inline constexpr std::array<int32_t, 18> RouletteTurntableBlackNums = {
    2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35};
// The pockets in order around the wheel; index 0 is 0, index 19 is 00.
inline constexpr std::array<int32_t, kPocketCount> RouletteTurntableNums = {
    0,  28, 9,  26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
    37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2};

enum class PocketColour { Green, Red, Black };

// True for 0 to 37.
bool IsPocket(int32_t num);
// Membership of the black table: the test every colour display uses.
bool IsBlackNum(int32_t num);
// Green for 0 and 00, black for the black table, red for every other pocket 1 to 36.
PocketColour ColourOf(int32_t num);
// "00" for 37, the decimal number otherwise.
std::string NumText(int32_t num);
// Position of `num` in RouletteTurntableNums, or -1 when it is not a pocket.
int32_t WheelIndexOf(int32_t num);
// Degrees clockwise, in the wheel picture's own frame, from the ball's rest direction at
// rotation 0 to the centre of the pocket at wheel index `wheelIndex`: (i + 0.5) * 360 / 38.
double PocketAngle(int32_t wheelIndex);

// The winning number of a spin: uniform over 0..37 from `random` (the engine's Random, or
// anything with its RangeInclusive), never a modulo of a small generator.
template <class RandomSource>
int32_t DrawPocket(RandomSource& random) {
    return static_cast<int32_t>(random.RangeInclusive(0, kPocketCount - 1));
}

}  // namespace game
