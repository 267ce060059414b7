#pragma once
// What the history strip and the history dialog show, as plain functions: the strip's
// filling and colours, and the hot and cold numbers with the count of every pocket.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Renderer.h"

namespace game {

class Wheel;

// Pads `history` to `slots` numbers with numbers from `draw` (each a pocket of the table's
// wheel) appended at its end; a longer history is left as it is.
void FillHistory(std::vector<int32_t>& history, size_t slots, const std::function<int32_t()>& draw);

// A strip text's colour and horizontal offset for the number `x`, so that red, green and black
// results stand in three columns: 0 green at -11, 00 green at 0, black yellow at 12, red at -22.
// (A single-zero wheel's strip simply has no 00.)
struct StripStyle {
    engine::Color TextColor;
    float OffsetX = 0;
};
StripStyle StripStyleOf(int32_t x);

// The background of a hot/cold number tile: black, red, or green (41, 171, 53) for 0 and 00.
engine::Color TileColorOf(int32_t x);

struct HotCold {
    std::vector<int32_t> Counts;    // position = number, one per pocket of the wheel (37 is 00)
    std::array<int32_t, 5> Hot{};   // most frequent first; the higher number first on a tie
    std::array<int32_t, 5> Cold{};  // least frequent first; the lower number first on a tie
};
// Counts the numbers of `spins` (numbers that are no pocket of `wheel` are not counted) and
// ranks them: the (number, count) pairs of every pocket ordered by count ascending, number
// order kept among equal counts; hot i is the last position but i of that order, cold i
// position i.
HotCold RankHotCold(const std::vector<int32_t>& spins, const Wheel& wheel);

}  // namespace game
