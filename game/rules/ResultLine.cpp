#include "game/rules/ResultLine.h"

namespace game {

ResultLine ResultLine::Of(int64_t stake, int64_t paid, int32_t bestMultiple) {
    ResultLine r;
    r.paid = paid;
    r.net = paid - stake;
    r.kind = paid <= 0 ? Kind::NoWin : r.net > 0 ? Kind::Win : Kind::PaidBack;
    // 35 to 1 is a credit of 36 times the stake.
    r.straightUp = paid > 0 && bestMultiple >= 36;
    return r;
}

}  // namespace game
