/*
 * Builds the two wheels, each once on first use, and answers questions about their pockets from
 * the stored order. The constructor derives the layout keys from the kind, while the length of the
 * order list sets the pocket count behind the angles, the draws and the search for winning
 * pockets. Winning pockets are not stored: each query puts every pocket to the bet rules.
 */
#include "game/rules/Wheel.h"

#include <algorithm>
#include <initializer_list>

#include "game/rules/BetLayout.h"

namespace game {
namespace {

// The spots of a layout: the grid of 1 to 36 is the same on both wheels; the zeros' spots
// and the top line differ.
std::vector<std::string> KeysOf(WheelKind kind) {
    const bool american = kind == WheelKind::American;
    std::vector<std::string> k;
    // Joins the prefix and the numbers with underscores, in the order given: {0, 2} with "4"
    // becomes "4_0_2".
    auto add = [&k](std::initializer_list<int> nums, const char* first) {
        std::string key = first;
        for (int n : nums)
            key += "_" + std::to_string(n);
        k.push_back(std::move(key));
    };
    for (int n = 0; n <= 36; ++n)
        add({n}, "1");
    if (american) add({kDoubleZero}, "1");
    // Splits beside the zeros (American: 0 borders 1 and 2, 00 borders 2 and 3; European: the
    // one 0 borders 1, 2 and 3), then the grid.
    add({0, 1}, "2");
    add({0, 2}, "2");
    if (american) {
        add({0, kDoubleZero}, "2");
        add({2, kDoubleZero}, "2");
        add({3, kDoubleZero}, "2");
    } else {
        add({0, 3}, "2");
    }
    // Each row of three gives two splits, 1-2 and 2-3 for the first, so the twelve rows give 24.
    // The loop after it adds the 33 splits between neighbouring rows.
    for (int street = 1; street <= 34; street += 3) {
        add({street, street + 1}, "2");
        add({street + 1, street + 2}, "2");
    }
    for (int n = 1; n <= 33; ++n)
        add({n, n + 3}, "2");
    for (int street = 1; street <= 34; street += 3)
        add({street}, "3");
    add({0, 1, 2}, "3");
    if (american) {
        add({0, 2, kDoubleZero}, "3");
        add({2, 3, kDoubleZero}, "3");
    } else {
        add({0, 2, 3}, "3");
    }
    // A corner key holds two numbers, not four: "4_1_4" and "4_2_5" for the first pair of rows.
    // The pair 1 and 4 also names a split and a six line, so only the prefix keeps "2_1_4",
    // "4_1_4" and "6_1_4" apart.
    for (int street = 1; street <= 31; street += 3) {
        add({street, street + 3}, "4");
        add({street + 1, street + 4}, "4");
    }
    // The four numbers at the zeros' end: the American top line 0, 1, 2, 3 and 00, or the
    // European first four, a corner of 0, 1, 2 and 3.
    if (american)
        add({0}, "5");
    else
        add({0, 2}, "4");
    for (int street = 1; street <= 31; street += 3)
        add({street, street + 3}, "6");
    // These keys carry no numeric prefix and are the same on both wheels.
    for (const char* outside : {"row_1", "row_2", "row_3", "column_1", "column_13", "column_25",
                                "18_1", "18_19", "even", "odd", "red", "black"})
        k.emplace_back(outside);
    return k;
}

}  // namespace

bool IsBlackNum(int32_t num) {
    return std::find(RouletteTurntableBlackNums.begin(), RouletteTurntableBlackNums.end(), num) !=
           RouletteTurntableBlackNums.end();
}

PocketColour ColourOf(int32_t num) {
    // The zeros must be caught first: they are missing from the black table and would otherwise
    // come out red, as any number outside that table does.
    if (num == 0 || num == kDoubleZero) return PocketColour::Green;
    return IsBlackNum(num) ? PocketColour::Black : PocketColour::Red;
}

std::string NumText(int32_t num) {
    return num == kDoubleZero ? "00" : std::to_string(num);
}

Wheel::Wheel(WheelKind kind, std::vector<int32_t> order, std::vector<int32_t> zeros)
    : kind_(kind), order_(std::move(order)), zeros_(std::move(zeros)), keys_(KeysOf(kind)) {}

const Wheel& Wheel::American() {
    // A function-local static is built on the first call, even with several threads, and lives
    // until the program ends, so callers may hold the reference.
    static const Wheel wheel(
        WheelKind::American,
        {0,  28, 9,  26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
         37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2},
        {0, kDoubleZero});
    return wheel;
}

const Wheel& Wheel::European() {
    static const Wheel wheel(
        WheelKind::European,
        {0, 32, 15, 19, 4, 21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8, 23, 10,
         5, 24, 16, 33, 1, 20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3, 26},
        {0});
    return wheel;
}

const Wheel& Wheel::Of(WheelKind kind) {
    return kind == WheelKind::European ? European() : American();
}

std::optional<WheelKind> Wheel::KindNamed(std::string_view name) {
    if (name == "American") return WheelKind::American;
    if (name == "European") return WheelKind::European;
    return std::nullopt;
}

std::string_view Wheel::Name() const {
    return kind_ == WheelKind::European ? "European" : "American";
}

bool Wheel::IsZero(int32_t num) const {
    return std::find(zeros_.begin(), zeros_.end(), num) != zeros_.end();
}

int32_t Wheel::WheelIndexOf(int32_t num) const {
    const auto it = std::find(order_.begin(), order_.end(), num);
    // The position counts from 0, so on the American wheel 28 gives 1.
    if (it == order_.end()) return -1;
    return static_cast<int32_t>(it - order_.begin());
}

double Wheel::PocketAngle(int32_t wheelIndex) const {
    // The half step moves from the pocket's edge to its centre: index 0 is about 4.74 degrees with
    // 38 pockets and 4.86 with 37. The index is not checked, so rule out the -1 of WheelIndexOf
    // first.
    return (wheelIndex + 0.5) * 360.0 / PocketCount();
}

std::vector<int32_t> Wheel::WinningPockets(std::string_view key) const {
    // The key is resolved once, then each pocket is tested in rising order, which is what makes
    // the result ascending.
    const std::vector<std::string> list = CalcClickArea(key);
    std::vector<int32_t> out;
    for (int32_t num = 0; num < PocketCount(); ++num)
        if (CheckBetWin(list, num)) out.push_back(num);
    return out;
}

}  // namespace game
