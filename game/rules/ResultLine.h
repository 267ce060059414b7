#pragma once
// What a settled round did, as the table announces it: a win when the chips paid back are more
// than the stake (the net, counting the stake, is what the banner shows), chips paid back that
// do not beat the stake, or nothing paid. A straight-up win is a winning bet paid 35 to 1 or
// more of its own stake; it gets the big moment. A round whose net win is a large multiple of
// its whole stake is a big win, in tiers (whatever kinds of bet made it): 10 times the stake a
// big win (a street alone pays 11), 15 times a huge one (a split alone, 17), 30 times a mega
// win (a straight up alone, 35); each gets a bigger moment than the last, and a straight-up
// win in a tier takes the tier's.
#include <cstdint>

namespace game {

struct ResultLine {
    enum class Kind { Win, PaidBack, NoWin };
    enum class Tier { None, Big, Huge, Mega };
    // The net win, as a multiple of the stake, that each tier starts at.
    static constexpr int64_t kBigTimes = 10;
    static constexpr int64_t kHugeTimes = 15;
    static constexpr int64_t kMegaTimes = 30;

    Kind kind = Kind::NoWin;
    int64_t net = 0;   // paid - stake
    int64_t paid = 0;  // every winning bet's credit, its stake included
    bool straightUp = false;
    Tier tier = Tier::None;

    // `stake` is the round's whole stake, `paid` the sum of the winners' credits and
    // `bestMultiple` the largest payout multiple (stake included, 36 for 35 to 1) among the
    // winning bets, 0 when none won.
    static ResultLine Of(int64_t stake, int64_t paid, int32_t bestMultiple);
};

}  // namespace game
