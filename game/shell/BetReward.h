#pragma once
// One entry of the payout table: bet keys starting with Action pay Payout times the stake
// (total return). The first entry whose prefix matches wins.
#include <cstdint>
#include <string>

namespace game {

struct BetReward {
    std::string Action;
    int32_t Payout = 0;
};

}  // namespace game
