#pragma once
// The betting layout's rules: which numbers each bet key covers, which highlight squares
// ("mask_" names) light up for a spot and for a winning number, and how a bet is judged.
// Keys are tokens joined by "_"; the first names the kind (see CalcClickArea).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// "mask_" followed by `name` (a number in decimal, or an outside key).
std::string MaskName(std::string_view name);
std::string MaskName(int32_t num);

// Highlight and coverage list of the spot `clickName`: "mask_" + each covered number in the
// kind's order, then, for the outside kinds, "mask_" + the whole key. A first token that names
// no kind (and a "3" key with other than two or four tokens) gives an empty list. Throws
// BetLayoutError for a number token that is not a decimal integer, a missing token, or a row
// other than 1 to 3.
std::vector<std::string> CalcClickArea(std::string_view clickName);

// The squares to flash for the winning number `num`; empty when `num` is not a pocket.
std::vector<std::string> CheckNum(int32_t num);

// A bet wins when its stored list holds exactly the winning number's mask name.
bool CheckBetWin(const std::vector<std::string>& betNum, std::string_view winMask);
bool CheckBetWin(const std::vector<std::string>& betNum, int32_t winningNumber);

// The pockets (0 to 37, ascending) on which a bet on `key` wins.
std::vector<int32_t> WinningPockets(std::string_view key);

// Every spot of our layout, one key each: 38 straight ups, the splits (with 0-1, 0-2, 0-00,
// 00-2, 00-3), 12 streets, 3 trios, 22 corners, the top line "5_0", 11 six lines and the 12
// outside spots. The table scene names its colliders by these keys.
const std::vector<std::string>& LayoutKeys();

}  // namespace game
