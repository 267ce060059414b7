#pragma once
// The kinds of bet, in one table that every reader of a bet key uses: the key's first token
// (and, for "3", its token count) names the kind; each kind has its name, the achievement a
// win on it counts toward, and, for the columns, the multiple the game pays whatever the
// payout table says. "column_" keys are the dozens and "row_" keys the columns of the usual
// casino names.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/rules/AchievementStatus.h"

namespace game {

enum class BetKind {
    None,
    Straight,
    Split,
    Street,
    Trio,
    TopLine,
    Corner,
    SixLine,
    Dozen,
    Column,
    Half,
    RedBlack,
    OddEven,
};

// One row of the table. A kind whose spots are named exactly (the halves, the colours, odd
// and even) has one row per spot, each with its own achievement.
struct BetKindRow {
    BetKind Kind = BetKind::None;
    std::string_view Token;  // the keys' first token
    int32_t Tokens = 0;      // the tokens of a layout key of the kind; 0 when not fixed
    std::string_view Key;    // the spot's whole key where the kind names its spots exactly
    std::string_view Name;   // "straight", "split", ... "red/black"
    AchievementStatus Counter = AchievementStatus::GetitStraight;
    int32_t FixedMultiple = 0;  // paid whatever the payout table says; 0 when it decides
};

// Every row, in the order the pay table and the odds list the kinds.
std::span<const BetKindRow> BetKinds();

// By first token (and, for "3", the token count); None when the key names no kind.
BetKind KindOfKey(std::string_view key);
// "straight", "split", ... "red/black", "odd/even"; "none" for None.
std::string_view BetKindName(BetKind kind);
// The kinds in table order, each once.
std::vector<BetKind> KindsInOrder();
// The first token of the keys of `kind` ("1", "row", "18"); empty for None.
std::string_view KindToken(BetKind kind);

// The achievements a winning bet on `key` counts toward: its kind's, and ZeroHero or ZeroIn
// as well for a straight up on 0 or 00. A "3" key of fewer than three tokens counts as a
// street, of more as a trio; the halves, colours, odd and even count only on their own keys.
std::vector<AchievementStatus> AchievementsOfWin(std::string_view key);

// The multiple a winning `key` returns whatever the payout table says (the columns, "row_1"
// to "row_3", return 3), or nullopt when the table decides.
std::optional<int32_t> FixedMultipleOf(std::string_view key);

}  // namespace game
