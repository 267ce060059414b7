#pragma once
// What a settled round did, as the table announces it: a win when the chips paid back are more
// than the stake (the net, counting the stake, is what the banner shows), chips paid back that
// do not beat the stake, or nothing paid. A straight-up win is a winning bet paid 35 to 1 or
// more of its own stake; it gets the big moment.
#include <cstdint>

namespace game {

struct ResultLine {
    enum class Kind { Win, PaidBack, NoWin };

    Kind kind = Kind::NoWin;
    int64_t net = 0;   // paid - stake
    int64_t paid = 0;  // every winning bet's credit, its stake included
    bool straightUp = false;

    // `stake` is the round's whole stake, `paid` the sum of the winners' credits and
    // `bestMultiple` the largest payout multiple (stake included, 36 for 35 to 1) among the
    // winning bets, 0 when none won.
    static ResultLine Of(int64_t stake, int64_t paid, int32_t bestMultiple);
};

}  // namespace game
