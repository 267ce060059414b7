/*
 * Turns chip values and bet totals into short display text, cutting the remainder in one and
 * grouping digits in the other.
 */
#include "game/table/TrayLabel.h"

namespace game {

std::string TrayLabel(int32_t value) {
    // The larger unit is tested first; integer division cuts, so 1999999 is "1M".
    if (value > 999999) return std::to_string(value / 1000000) + "M";
    if (value > 999) return std::to_string(value / 1000) + "K";
    return std::to_string(value);
}

std::string TotalBetText(int64_t total) {
    const std::string digits = std::to_string(total < 0 ? -total : total);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // 1234567 gets commas at i = 1 and i = 4, where 6 and 3 digits remain.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return total < 0 ? "-" + out : out;
}

}  // namespace game
