#pragma once
// The free bonus's waiting time, measured on the synchronised game clock only: a record that
// never collected (LastFreeBonus in 1980) can collect at once, otherwise once BonusTime
// seconds have passed since the last collection. The countdown reads "h:m:s" without leading
// zeros (whole days are not shown).
#include <cstdint>
#include <string>

#include "game/shell/DateTime.h"

namespace game {

struct FreeBonusClock {
    static bool NeverCollected(DateTime last) { return last.Year() == 1980; }
    // Whole seconds from `last` to `now` (negative when `now` is earlier).
    static int64_t Elapsed(DateTime last, DateTime now);
    static bool CanCollect(DateTime last, DateTime now, int32_t bonusTime);
    // Seconds still to wait; 0 or less when the bonus can be collected by time.
    static int64_t Remaining(DateTime last, DateTime now, int32_t bonusTime);
    // "3:5:9" for 3 h 5 min 9 s; the hours without the days.
    static std::string Countdown(int64_t seconds);
};

}  // namespace game
