#pragma once
// The outcome of one spin for a set of bets: what each bet earned and the sums the table,
// the ledger and the achievements need. All sums are 64-bit so no round can wrap.
#include <cstdint>
#include <vector>

#include "game/rules/UserAction.h"

namespace game {

struct BetOutcome {
    UserAction Bet;
    bool Won = false;
    int32_t Multiple = 0;  // from the payout table; 0 for a losing bet
    int64_t Credit = 0;    // Multiple x stake for a winner, else 0
};

struct RoundResult {
    int32_t WinningNumber = -1;
    std::vector<BetOutcome> Outcomes;
    int64_t TotalStake = 0;   // every bet's stake
    int64_t TotalCredit = 0;  // what the winners return, stakes included
    int64_t WinSum = 0;       // over the winners only: (multiple - 1) x stake
};

}  // namespace game
