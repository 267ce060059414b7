#pragma once
// The pay table's return to player per row. The rows are texts only, so each row has one
// representative bet key of its kind (our own table); its return is the covered pockets times
// the configuration's payout multiple for that key, over the wheel's pockets.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/rules/BetLayout.h"
#include "game/rules/Payout.h"
#include "game/rules/Wheel.h"

namespace game {

inline constexpr int32_t kPayTableRows = 19;

// Row 0 straight up, 1 split, 2 street, 3 trio, 4 corner, 5 top line (on a single-zero
// table the first four, 0 to 3), 6 six line, 7-9 the columns, 10-12 the dozens, 13 low,
// 14 high, 15 even, 16 odd, 17 red, 18 black.
inline constexpr std::array<std::string_view, kPayTableRows> kPayTableRowKeys = {
    "1_17",  "2_17_20", "3_13",  "3_0_1_2",  "4_17_20",   "5_0",       "6_13_16",
    "row_1", "row_2",   "row_3", "column_1", "column_13", "column_25", "18_1",
    "18_19", "even",    "odd",   "red",      "black"};
inline constexpr int32_t kPayTableTopLineRow = 5;
inline constexpr std::string_view kFirstFourKey = "4_0_2";

// The key of `row` on `wheel`'s layout (empty for a row outside 0 to 18).
std::string_view PayTableRowKey(int32_t row, const Wheel& wheel);
// The language key of one of a row's texts: `text` ("PayTable", "PayTablewin",
// "PayTablepayout") and the row, with "European" after it where the single-zero table says
// something else (the first four's row, the trio's numbers).
std::string PayTableTextKey(std::string_view text, int32_t row, const Wheel& wheel);

// The expected return of one chip on `row`, in percent (0 for a row outside 0 to 18).
template <class PayoutList>
double PayTableReturnPercent(int32_t row, const PayoutList& betRewardList, const Wheel& wheel) {
    const std::string_view key = PayTableRowKey(row, wheel);
    if (key.empty()) return 0;
    const auto covered = static_cast<double>(wheel.WinningPockets(key).size());
    const auto multiple = static_cast<double>(CalcPayout(key, betRewardList));
    return covered * multiple * 100.0 / wheel.PocketCount();
}

// "94.74 %": two decimals.
std::string FormatReturnPercent(double percent);

}  // namespace game
