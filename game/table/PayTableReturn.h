#pragma once
// The pay table's return to player per row. The rows are texts only, so each row has one
// representative bet key of its kind (our own table); its return is the covered pockets times
// the configuration's payout multiple for that key, over the 38 pockets.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/rules/BetLayout.h"
#include "game/rules/Payout.h"
#include "game/rules/Wheel.h"

namespace game {

inline constexpr int32_t kPayTableRows = 19;

// Row 0 straight up, 1 split, 2 street, 3 trio, 4 corner, 5 top line, 6 six line, 7-9 the
// columns, 10-12 the dozens, 13 low, 14 high, 15 even, 16 odd, 17 red, 18 black.
inline constexpr std::array<std::string_view, kPayTableRows> kPayTableRowKeys = {
    "1_17",  "2_17_20", "3_13",  "3_0_1_2",  "4_17_20",   "5_0",       "6_13_16",
    "row_1", "row_2",   "row_3", "column_1", "column_13", "column_25", "18_1",
    "18_19", "even",    "odd",   "red",      "black"};

// The expected return of one chip on `row`, in percent (0 for a row outside 0 to 18).
template <class PayoutList>
double PayTableReturnPercent(int32_t row, const PayoutList& betRewardList) {
    if (row < 0 || row >= kPayTableRows) return 0;
    const std::string_view key = kPayTableRowKeys[static_cast<size_t>(row)];
    const auto covered = static_cast<double>(WinningPockets(key).size());
    const auto multiple = static_cast<double>(CalcPayout(key, betRewardList));
    return covered * multiple * 100.0 / kPocketCount;
}

// "94.74 %": two decimals.
std::string FormatReturnPercent(double percent);

}  // namespace game
