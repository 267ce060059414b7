#pragma once
// The progression formulas that need no record: experience and favo-box energy earned by a
// round, and the text forms of the per-room histories and the favo counts. Single-precision
// arithmetic where the game's tuning was made with it, so the numbers match the curve.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Wheel;

// Experience for a round whose total bet is `betCount`: 1 per 100 chips below 1000 (at least
// 1), then two linear pieces joining at 1000 -> 10, 20000 -> 48, 100000 -> 80.
int32_t CalcExp(int32_t betCount);
// Favo-box energy for a round's total bet: pieces joining at 1000 -> 5, 10000 -> 23,
// 100000 -> 59, 1000000 -> 113; at least 1. Saturates at the 32-bit maximum.
int32_t CalcEnergy(int64_t betCount);

// A decimal 32-bit integer (optional sign); nullopt for anything else.
std::optional<int32_t> ParseInt32(std::string_view text);

// One room's history as stored: "<room>|<n>_<n>_..." (oldest first; no numbers: "<room>|").
struct RoomHistory {
    int32_t Room = 0;
    std::vector<int32_t> Numbers;
};
std::string HistoryText(const RoomHistory& history);

// Parses a stored history item. nullopt when the text has not exactly one "|" (such items are
// skipped) or when the room is not an integer. A number that is not an integer or not a
// pocket of `wheel` is dropped; every problem is described in `warnings`.
std::optional<RoomHistory> ParseHistoryText(std::string_view text, const Wheel& wheel,
                                            std::vector<std::string>& warnings);

// "3_0_1": the counts joined with "_"; an empty list gives "".
std::string JoinCounts(const std::vector<int32_t>& counts);
// The stored favo counts. A part that is not an integer reads as 0 at its position (so the
// items after it keep theirs) and is described in `warnings`.
std::vector<int32_t> ParseCounts(std::string_view text, std::vector<std::string>& warnings);

}  // namespace game
