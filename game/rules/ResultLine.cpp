#include "game/rules/ResultLine.h"

namespace game {

ResultLine ResultLine::Of(int64_t stake, int64_t paid, int32_t bestMultiple) {
    ResultLine r;
    r.paid = paid;
    r.net = paid - stake;
    r.kind = paid <= 0 ? Kind::NoWin : r.net > 0 ? Kind::Win : Kind::PaidBack;
    // 35 to 1 is a credit of 36 times the stake.
    r.straightUp = paid > 0 && bestMultiple >= 36;
    // net >= times x stake, without a division; a stake is 32-bit and paid fits in 64.
    const auto atLeast = [&](int64_t times) { return stake > 0 && r.net >= times * stake; };
    r.tier = atLeast(kMegaTimes)   ? Tier::Mega
             : atLeast(kHugeTimes) ? Tier::Huge
             : atLeast(kBigTimes)  ? Tier::Big
                                   : Tier::None;
    return r;
}

}  // namespace game
