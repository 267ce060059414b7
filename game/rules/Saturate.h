#pragma once
// Sums that stop at the ends of their type instead of overflowing: a tampered record can hold
// any value, and a counter at its maximum must stay there, never turn negative.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

inline int32_t SaturateInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// A 32-bit counter of the record after adding `amount`.
inline int32_t AddToCount(int32_t count, int64_t amount) {
    return SaturateInt32(SaturatingAdd(count, amount));
}

}  // namespace game
