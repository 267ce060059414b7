#pragma once
// The free bonus's waiting time, measured on the synchronised game clock only: a record that
// never collected (LastFreeBonus still the record's default, 1980-01-01T00:00:00) can collect
// at once, otherwise once BonusTime seconds have passed since the last collection. The
// countdown reads "h:m:s" without leading zeros (whole days are not shown).
#include <cstdint>
#include <string>

#include "game/shell/DateTime.h"

namespace game {

struct FreeBonusClock {
    // The exact default only: a collection made while a clock read some other time in 1980
    // is a collection like any other.
    static bool NeverCollected(DateTime last) {
        return last.Ticks == DateTime::Default1980().Ticks;
    }
    // The last collection as the timer counts it: one stored in the future (a clock that was
    // wrong then) counts as made now, so it never locks the bonus for more than BonusTime.
    static DateTime Bounded(DateTime last, DateTime now) {
        return last.Ticks > now.Ticks ? now : last;
    }
    // Whole seconds from `last` to `now` (negative when `now` is earlier).
    static int64_t Elapsed(DateTime last, DateTime now);
    static bool CanCollect(DateTime last, DateTime now, int32_t bonusTime);
    // Ticks still to wait (exact, fractions of a second included); 0 or less when the bonus
    // can be collected by time.
    static int64_t RemainingTicks(DateTime last, DateTime now, int32_t bonusTime);
    // "3:5:9" for 3 h 5 min 9.7 s still to wait: each component truncated, as a time span's
    // are; the hours without the days.
    static std::string Countdown(int64_t remainingTicks);
};

}  // namespace game
