#pragma once
// Judging a round: each bet wins when its key's coverage list holds the winning number's mask
// name, and a winner is priced by CalcPayout. Plain code for the table, tools and benchmarks.
#include <string>
#include <vector>

#include "game/rules/BetLayout.h"
#include "game/rules/Payout.h"
#include "game/rules/RoundResult.h"

namespace game {

template <class PayoutList>
RoundResult SettleRound(const std::vector<UserAction>& bets, int32_t winningNumber,
                        const PayoutList& betRewardList) {
    RoundResult result;
    result.WinningNumber = winningNumber;
    result.Outcomes.reserve(bets.size());
    const std::string winMask = MaskName(winningNumber);
    for (const UserAction& bet : bets) {
        BetOutcome outcome{bet};
        result.TotalStake += bet.Bet;
        outcome.Won = CheckBetWin(CalcClickArea(bet.Action), winMask);
        if (outcome.Won) {
            outcome.Multiple = CalcPayout(bet.Action, betRewardList);
            outcome.Credit = WinCredit(outcome.Multiple, bet.Bet);
            result.TotalCredit += outcome.Credit;
            result.WinSum += outcome.Credit - bet.Bet;
        }
        result.Outcomes.push_back(std::move(outcome));
    }
    return result;
}

}  // namespace game
