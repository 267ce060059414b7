#include "game/table/SessionSummary.h"

#include <algorithm>

namespace game {

void SessionSummary::Book(int64_t stake, int64_t paid) {
    if (stake <= 0) return;
    ++Rounds;
    Wagered += stake;
    Won += paid;
    BiggestWin = std::max(BiggestWin, paid - stake);
}

SessionSummary& SessionSummary::Current() {
    static SessionSummary session;
    return session;
}

}  // namespace game
