/*
 * Sorts a bet key into its kind by the leading token and gives each kind a printable name; it does
 * not check the number tokens.
 */
#include "game/rules/BetKind.h"

#include <algorithm>

namespace game {

BetKind KindOfKey(std::string_view key) {
    // Without an underscore, find gives npos and substr keeps the whole key, as for "red".
    // Comparing the whole token keeps "18_1" apart from the straight "1".
    const std::string_view first = key.substr(0, key.find('_'));
    if (first == "1") return BetKind::Straight;
    if (first == "2") return BetKind::Split;
    if (first == "3") {
        // Tokens are underscores plus one: "3_1" has 2 and is a street, "3_0_1_2" has 4 and is a
        // trio.
        const auto tokens = std::count(key.begin(), key.end(), '_') + 1;
        if (tokens == 2) return BetKind::Street;
        if (tokens == 4) return BetKind::Trio;
        return BetKind::None;
    }
    if (first == "4") return BetKind::Corner;
    if (first == "5") return BetKind::TopLine;
    if (first == "6") return BetKind::SixLine;
    // "column_13" covers the twelve consecutive numbers 13 to 24, hence a dozen.
    if (first == "column") return BetKind::Dozen;
    if (first == "row") return BetKind::Column;
    if (first == "18") return BetKind::Half;
    if (first == "red" || first == "black") return BetKind::RedBlack;
    if (first == "even" || first == "odd") return BetKind::OddEven;
    return BetKind::None;
}

std::string_view BetKindName(BetKind kind) {
    // There is no default case, so a compiler can warn about a new kind without a name. None and
    // values outside the enum reach the final return.
    switch (kind) {
        case BetKind::Straight:
            return "straight";
        case BetKind::Split:
            return "split";
        case BetKind::Street:
            return "street";
        case BetKind::Trio:
            return "trio";
        case BetKind::TopLine:
            return "top line";
        case BetKind::Corner:
            return "corner";
        case BetKind::SixLine:
            return "six line";
        case BetKind::Dozen:
            return "dozen";
        case BetKind::Column:
            return "column";
        case BetKind::Half:
            return "half";
        case BetKind::RedBlack:
            return "red/black";
        case BetKind::OddEven:
            return "odd/even";
        case BetKind::None:
            break;
    }
    return "none";
}

}  // namespace game
