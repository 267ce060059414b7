#include "game/monetise/GroupedNumber.h"

namespace game {

std::string GroupedNumber(int64_t value) {
    const bool negative = value < 0;
    // Through unsigned so that the most negative value has its digits too.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

}  // namespace game
