#include "game/table/SessionSummary.h"

#include <algorithm>
#include <cstdio>

#include "game/table/TrayLabel.h"

namespace game {

void SessionSummary::Book(int64_t stake, int64_t paid) {
    if (stake <= 0) return;
    ++Rounds;
    Wagered += stake;
    Won += paid;
    BiggestWin = std::max(BiggestWin, paid - stake);
}

std::string SessionAmountText(int64_t amount, bool sign) {
    const std::string prefix = amount < 0 ? "-" : sign && amount > 0 ? "+" : "";
    // The magnitude as unsigned, so that the lowest amount has one too.
    const uint64_t size =
        amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    if (size < 10'000'000) return prefix + TotalBetText(static_cast<int64_t>(size));
    // In billions once the millions would round to 1000.00.
    const bool billions = static_cast<double>(size) / 1e6 >= 999.995;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f%s", static_cast<double>(size) / (billions ? 1e9 : 1e6),
                  billions ? "B" : "M");
    return prefix + buf;
}

SessionSummary& SessionSummary::Current() {
    static SessionSummary session;
    return session;
}

}  // namespace game
