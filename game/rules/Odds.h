#pragma once
// Exact odds of every bet kind of the layout under a payout table, for whoever tunes the
// table (p38-config odds). Computed over the 38 pockets, no sampling.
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
    // Expected return per chip = ReturnNumerator / 38; probability = Covered / 38.
    int64_t ReturnNumerator() const { return int64_t{Covered} * Multiple; }
};

template <class PayoutList>
std::vector<OddsRow> ComputeOdds(const PayoutList& betRewardList) {
    static constexpr BetKind kOrder[] = {BetKind::Straight, BetKind::Split,    BetKind::Street,
                                         BetKind::Trio,     BetKind::TopLine,  BetKind::Corner,
                                         BetKind::SixLine,  BetKind::Dozen,    BetKind::Column,
                                         BetKind::Half,     BetKind::RedBlack, BetKind::OddEven};
    std::vector<OddsRow> rows;
    for (BetKind kind : kOrder) {
        const size_t firstOfKind = rows.size();
        for (const std::string& key : LayoutKeys()) {
            if (KindOfKey(key) != kind) continue;
            const auto covered = static_cast<int32_t>(WinningPockets(key).size());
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
// fraction over 38 with its decimal value, the house edge, and one key with its numbers.
std::string FormatOdds(const std::vector<OddsRow>& rows);

}  // namespace game
