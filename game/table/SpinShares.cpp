/*
 * Counts how often each pocket came up in the latest spins and compares bets' actual shares with
 * the expected ones. CountSpins builds the SpinCounts that the chart scale and the shares read. It
 * keeps a pointer to the wheel, so the wheel must outlive the counts.
 */
#include "game/table/SpinShares.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "game/rules/BetLayout.h"
#include "game/rules/Wheel.h"

namespace game {

std::vector<int32_t> LastSpins(const std::vector<int32_t>& spins) {
    // The size check keeps the unsigned subtraction from wrapping on a short history.
    const size_t first = spins.size() > kSpinWindow ? spins.size() - kSpinWindow : 0;
    return std::vector<int32_t>(spins.begin() + static_cast<std::ptrdiff_t>(first), spins.end());
}

SpinCounts CountSpins(const std::vector<int32_t>& spins, const Wheel& wheel) {
    SpinCounts out;
    out.wheel = &wheel;
    out.Counts.assign(static_cast<size_t>(wheel.PocketCount()), 0);
    for (int32_t n : LastSpins(spins)) {
        // Numbers that are not on this wheel are left out of Spins too, so the shares are taken
        // over counted spins only. The window is cut first, so older spins do not fill the gap.
        if (!wheel.IsPocket(n)) continue;
        int32_t& count = out.Counts[static_cast<size_t>(n)];
        ++count;
        ++out.Spins;
        out.Highest = std::max(out.Highest, count);
    }
    return out;
}

double ExpectedCount(int32_t spins, const Wheel& wheel) {
    return static_cast<double>(spins) / wheel.PocketCount();
}

int32_t ChartTop(const SpinCounts& counts) {
    const auto expected =
        static_cast<int32_t>(std::ceil(ExpectedCount(counts.Spins, *counts.wheel)));
    const int32_t v = std::max({counts.Highest, expected, 2});
    // The step grows with the value and the top is rounded up to a multiple of it: 7 gives 8, 13
    // gives 16 and 23 gives 30.
    const int32_t step = v <= 10 ? 2 : v <= 20 ? 4 : v <= 50 ? 10 : 20;
    return (v + step - 1) / step * step;
}

double Share::Actual() const {
    // No spins yet gives 0 instead of a division by zero.
    return Spins > 0 ? static_cast<double>(Hits) / Spins : 0.0;
}

double Share::Expected() const {
    return WheelPockets > 0 ? static_cast<double>(Pockets) / WheelPockets : 0.0;
}

namespace {

// The pockets index Counts directly, so they must come from the counts' own wheel, as both callers
// ensure.
Share ShareOfPockets(const SpinCounts& counts, const std::vector<int32_t>& pockets) {
    Share s;
    s.Spins = counts.Spins;
    s.Pockets = static_cast<int32_t>(pockets.size());
    s.WheelPockets = static_cast<int32_t>(counts.Counts.size());
    for (int32_t n : pockets)
        s.Hits += counts.Counts[static_cast<size_t>(n)];
    return s;
}

}  // namespace

Share ShareOfBet(const SpinCounts& counts, std::string_view key) {
    return ShareOfPockets(counts, counts.wheel->WinningPockets(key));
}

Share ShareOfZeros(const SpinCounts& counts) {
    return ShareOfPockets(counts, counts.wheel->Zeros());
}

// The zeros close each group so that its parts cover the whole wheel: 18 red, 18 black and 1 zero
// make 37.
OutsideShares ShareOutside(const SpinCounts& counts) {
    OutsideShares out;
    const Share zeros = ShareOfZeros(counts);
    out.Colours = {ShareOfBet(counts, "red"), ShareOfBet(counts, "black"), zeros};
    out.Parity = {ShareOfBet(counts, "odd"), ShareOfBet(counts, "even"), zeros};
    // The layout names the dozens "column" and the three lines "row".
    out.Dozens = {ShareOfBet(counts, "column_1"), ShareOfBet(counts, "column_13"),
                  ShareOfBet(counts, "column_25"), zeros};
    out.Columns = {ShareOfBet(counts, "row_1"), ShareOfBet(counts, "row_2"),
                   ShareOfBet(counts, "row_3"), zeros};
    return out;
}

std::string OneDecimal(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", value);
    return buf;
}

// Takes a fraction, not a percentage: 0.486 gives "48.6%".
std::string PercentText(double fraction) {
    return OneDecimal(fraction * 100) + "%";
}

}  // namespace game
