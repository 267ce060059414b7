#pragma once
// Pricing a bet from the configuration's payout table. The table is any ordered list of
// records with a text `Action` (a key prefix) and an integer `Payout` (the total-return
// multiple), such as the configuration's BetRewardList.
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/rules/BetKind.h"

namespace game {

// The multiple of bet key `userAction`: the Payout of the first entry, in list order, whose
// Action is a prefix of the key; the kind's fixed multiple (3 for the columns "row_1" to
// "row_3", BetKind.h) whenever some entry matches; 1 when
// none matches. The first match wins, so an entry "1" before "18_" also prices "18_1".
template <class PayoutList>
int32_t CalcPayout(std::string_view userAction, const PayoutList& betRewardList) {
    for (const auto& entry : betRewardList) {
        const std::string_view prefix = entry.Action;
        if (!userAction.starts_with(prefix)) continue;
        if (const std::optional<int32_t> fixed = FixedMultipleOf(userAction)) return *fixed;
        return static_cast<int32_t>(entry.Payout);
    }
    return 1;
}

// Chips credited for a winning stake: multiple x stake, stake included, in 64 bits.
inline int64_t WinCredit(int32_t multiple, int32_t stake) {
    return int64_t{multiple} * int64_t{stake};
}

}  // namespace game
