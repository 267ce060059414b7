#pragma once
// The numbers behind the history dialog's chart and shares pages, as plain functions: the
// count of every pocket over a room's last spins, the chart's scale, and how often the
// outside bets' classes (colour, odd/even, dozens, columns) came up against their odds.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Wheel;

// The dialog looks at this many of a room's most recent spins.
inline constexpr size_t kSpinWindow = 200;

// The last kSpinWindow entries of `spins` (oldest first), all of them when there are fewer.
std::vector<int32_t> LastSpins(const std::vector<int32_t>& spins);

struct SpinCounts {
    const Wheel* wheel = nullptr;  // the table's wheel: which pockets there are
    std::vector<int32_t> Counts;   // position = number, one per pocket (37 is 00)
    int32_t Spins = 0;             // the pockets counted (the sum of Counts)
    int32_t Highest = 0;           // the largest count
};
// Counts the last kSpinWindow entries of `spins` (oldest first) on `wheel`; an entry that is
// no pocket of it uses its place in the window but is not counted.
SpinCounts CountSpins(const std::vector<int32_t>& spins, const Wheel& wheel);

// How often one pocket of `wheel` comes up in `spins` spins on average: spins / pockets.
double ExpectedCount(int32_t spins, const Wheel& wheel);

// The top of the chart's count axis: at least the highest count and the expected count, and
// at least 2, rounded up to a step that halves evenly (2 up to 10, 4 up to 20, 10 up to 50,
// then 20), so the middle grid line is a whole count.
int32_t ChartTop(const SpinCounts& counts);

// One class of outcomes of an outside bet: the spins that fell in it out of those counted,
// and the share of the wheel's pockets it holds.
struct Share {
    int32_t Hits = 0;
    int32_t Spins = 0;
    int32_t Pockets = 0;
    int32_t WheelPockets = 0;  // every pocket of the wheel
    double Actual() const;     // Hits / Spins; 0 before any spin
    double Expected() const;   // Pockets / WheelPockets
};

// The share of the pockets on which a bet on the layout key `key` wins ("red", "odd",
// "column_13" for the second dozen, "row_2" for the middle column, ...), from the rules'
// coverage, so it matches what the board pays.
Share ShareOfBet(const SpinCounts& counts, std::string_view key);
// The share of the zeros (0 and 00, or 0), on which every outside bet loses.
Share ShareOfZeros(const SpinCounts& counts);

// The four rows of the shares page; each row's shares add up to every spin counted.
struct OutsideShares {
    std::array<Share, 3> Colours;  // red, black, green (the zeros)
    std::array<Share, 3> Parity;   // odd, even, the zeros (neither)
    std::array<Share, 4> Dozens;   // 1-12, 13-24, 25-36, the zeros
    std::array<Share, 4> Columns;  // 1, 4 ... 34; 2, 5 ... 35; 3, 6 ... 36; the zeros
};
OutsideShares ShareOutside(const SpinCounts& counts);

// A fraction as a percentage with one decimal: 18/38 is "47.4%", 0 is "0.0%".
std::string PercentText(double fraction);
// A count with one decimal: 200/38 is "5.3".
std::string OneDecimal(double value);

}  // namespace game
