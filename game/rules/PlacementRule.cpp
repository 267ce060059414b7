/*
 * Decides whether chips may be staked, reporting the first rule that fails, and names the outcome;
 * it only reads the table's figures and moves no money.
 */
#include "game/rules/PlacementRule.h"

namespace game {

Placement CheckPlacement(const TableMoney& table, int64_t amount) {
    if (table.wheelTurning) return Placement::WheelTurning;
    if (amount <= 0) return Placement::NothingToPlace;
    // The balance still includes chips already on the table: with 100 held and 80 placed, a
    // further 30 is refused.
    if (table.balance - table.onTable < amount) return Placement::NotEnoughChips;
    if (table.onTable + amount > table.maxBet) return Placement::OverLimit;
    return Placement::Allowed;
}

Placement CheckStake(const TableMoney& table, int64_t stake) {
    TableMoney cleared = table;
    // Works on a copy with nothing placed, so `stake` is judged as the whole bet, not as an
    // addition.
    cleared.onTable = 0;
    return CheckPlacement(cleared, stake);
}

std::string_view PlacementName(Placement p) {
    switch (p) {
        case Placement::Allowed:
            return "allowed";
        case Placement::WheelTurning:
            return "wheel-turning";
        case Placement::NothingToPlace:
            return "nothing-to-place";
        case Placement::NotEnoughChips:
            return "not-enough-chips";
        case Placement::OverLimit:
            return "over-limit";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

}  // namespace game
