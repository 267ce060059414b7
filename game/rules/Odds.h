#pragma once
// Exact odds of every bet kind of the layout under a payout table, for whoever tunes the
// table (p38-config odds). Computed over a wheel's pockets, no sampling.
#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/BetKind.h"
#include "game/rules/BetLayout.h"
#include "game/rules/Payout.h"
#include "game/rules/Wheel.h"

namespace game {

// The layout keys of one kind that cover the same count of pockets at the same multiple.
// A kind whose keys are priced differently gives one row per price.
struct OddsRow {
    BetKind Kind = BetKind::None;
    std::vector<std::string> Keys;
    int32_t Covered = 0;   // winning pockets of each key
    int32_t Multiple = 0;  // total return per chip staked
    // Expected return per chip = ReturnNumerator / pockets; probability = Covered / pockets.
    int64_t ReturnNumerator() const { return int64_t{Covered} * Multiple; }
};

// The rows of `wheel`'s layout, kinds in the order of the bet-kind table.
template <class PayoutList>
std::vector<OddsRow> ComputeOdds(const PayoutList& betRewardList, const Wheel& wheel) {
    std::vector<OddsRow> rows;
    for (BetKind kind : KindsInOrder()) {
        const size_t firstOfKind = rows.size();
        for (const std::string& key : wheel.LayoutKeys()) {
            if (KindOfKey(key) != kind) continue;
            const auto covered = static_cast<int32_t>(wheel.WinningPockets(key).size());
            const int32_t multiple = CalcPayout(key, betRewardList);
            auto row = rows.begin() + static_cast<std::ptrdiff_t>(firstOfKind);
            while (row != rows.end() && (row->Covered != covered || row->Multiple != multiple))
                ++row;
            if (row == rows.end()) {
                rows.push_back(OddsRow{kind, {}, covered, multiple});
                row = rows.end() - 1;
            }
            row->Keys.push_back(key);
        }
    }
    return rows;
}

// A text table: kind, keys, covered, multiple, probability and expected return, each
// fraction over the wheel's pockets with its decimal value, the house edge, and one key with
// its numbers.
std::string FormatOdds(const std::vector<OddsRow>& rows, const Wheel& wheel);

}  // namespace game
