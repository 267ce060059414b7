/*
 * Picks the bet key that stands for a pay table row and the language key for that row's texts,
 * both depending on the wheel's kind, and writes a return as a percentage.
 */
#include "game/table/PayTableReturn.h"

#include <cstdio>

namespace game {

std::string_view PayTableRowKey(int32_t row, const Wheel& wheel) {
    if (row < 0 || row >= kPayTableRows) return {};
    // The single-zero layout has no top line; its first four takes the row.
    if (row == kPayTableTopLineRow && wheel.Kind() == WheelKind::European) return kFirstFourKey;
    return kPayTableRowKeys[static_cast<size_t>(row)];
}

std::string PayTableTextKey(std::string_view text, int32_t row, const Wheel& wheel) {
    std::string key = std::string(text) + std::to_string(row);
    // On a single-zero wheel every text of row 5 gets the suffix, as in "PayTable5European", but
    // row 3 gets it for "PayTablewin" alone.
    const bool differs = row == kPayTableTopLineRow || (row == 3 && text == "PayTablewin");
    if (differs && wheel.Kind() == WheelKind::European) key += "European";
    return key;
}

std::string FormatReturnPercent(double percent) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f %%", percent);
    return buf;
}

}  // namespace game
