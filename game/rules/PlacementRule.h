#pragma once
// The one rule of putting chips on the table, asked by every way chips arrive (a tap, a drag,
// a moved stack, rebet, double, a favourite, the racetrack, autoplay) and by the spin button,
// and used by the buttons' looks, so a button greys out for the reason its action would be
// refused. Plain numbers, no table.
//
//   TableMoney t{spinning, record.PlayerChip, UserTotalBetMoney, room.MaxBet};
//   if (CheckPlacement(t, chip) == Placement::Allowed) ...     // chip more on the table
//   if (CheckStake(t, LastUserTotalBetMoney) == ...)            // the last bets once more
#include <cstdint>
#include <string_view>

namespace game {

enum class Placement {
    Allowed,
    WheelTurning,    // a spin is under way
    NothingToPlace,  // no chips asked for (an empty table to double, no last bets)
    NotEnoughChips,  // the balance shown (the balance minus the chips on the table) is short
    OverLimit,       // the table would pass the room's MaxBet
};

struct TableMoney {
    bool wheelTurning = false;
    int64_t balance = 0;  // the record's PlayerChip
    int64_t onTable = 0;  // the chips placed and not yet staked
    int64_t maxBet = 0;   // the room's limit
};

// Whether `amount` more chips may join those on the table. A total of exactly maxBet is
// allowed; the first reason found, in the order of the enum, is the answer.
Placement CheckPlacement(const TableMoney& table, int64_t amount);
// Whether a whole stake of `stake` may be played from a cleared table: the spin of the bets
// on the table, or the rebet of the last ones.
Placement CheckStake(const TableMoney& table, int64_t stake);

// A short name of an answer, for logs and test names ("allowed", "over-limit", ...).
std::string_view PlacementName(Placement p);

}  // namespace game
