#pragma once
// Payout tables for the rules tests, in the shape of the configuration's BetReward records.
#include <cstdint>
#include <string>
#include <vector>

namespace p38test {

struct Reward {
    std::string Action;
    int32_t Payout = 0;
};

// Total-return multiples of a standard American table; the top line pays 7 (a 35/38 return).
inline std::vector<Reward> AmericanTable() {
    return {{"1_", 36}, {"2_", 18},     {"3_", 12},  {"4_", 9},  {"5_", 7},
            {"6_", 6},  {"column_", 3}, {"row_", 3}, {"18_", 2}, {"even", 2},
            {"odd", 2}, {"red", 2},     {"black", 2}};
}

}  // namespace p38test
