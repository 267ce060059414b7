#pragma once
// The betting layout's rules: which numbers each bet key covers, which highlight squares
// ("mask_" names) light up for a spot and for a winning number, and how a bet is judged.
// Keys are tokens joined by "_"; the first names the kind (BetKind.h). Which spots a layout
// has, and which pockets exist, is the wheel's (Wheel.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Wheel;

// "mask_" followed by `name` (a number in decimal, or an outside key).
std::string MaskName(std::string_view name);
std::string MaskName(int32_t num);

// Highlight and coverage list of the spot `clickName`: "mask_" + each covered number in the
// kind's order, then, for the outside kinds, "mask_" + the whole key. A first token that names
// no kind (and a "3" key with other than two or four tokens) gives an empty list. Throws
// BetLayoutError for a number token that is not a decimal integer, a missing token, or a row
// other than 1 to 3.
std::vector<std::string> CalcClickArea(std::string_view clickName);

// The squares to flash for the winning number `num` on `wheel`: a zero's own square alone, or
// for 1 to 36 its parity, half, dozen, column, number and colour; empty when `num` is not a
// pocket of the wheel.
std::vector<std::string> CheckNum(int32_t num, const Wheel& wheel);

// A bet wins when its stored list holds exactly the winning number's mask name.
bool CheckBetWin(const std::vector<std::string>& betNum, std::string_view winMask);
bool CheckBetWin(const std::vector<std::string>& betNum, int32_t winningNumber);

}  // namespace game
