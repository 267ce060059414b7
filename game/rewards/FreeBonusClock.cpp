/*
 * Computes the free bonus's waiting times from the clock values passed in, with no state of its
 * own.
 */
#include "game/rewards/FreeBonusClock.h"

namespace game {

int64_t FreeBonusClock::Elapsed(DateTime last, DateTime now) {
    const int64_t ticks = now.Ticks - last.Ticks;
    // Rounded toward minus infinity so that 0.5 s before the end is not yet the end.
    return ticks >= 0 ? ticks / DateTime::kTicksPerSecond
                      : -((-ticks + DateTime::kTicksPerSecond - 1) / DateTime::kTicksPerSecond);
}

bool FreeBonusClock::CanCollect(DateTime last, DateTime now, int32_t bonusTime) {
    // Compares whole seconds: 59.9 s of a 60 s wait count as 59 and are still refused.
    return NeverCollected(last) || Elapsed(last, now) >= bonusTime;
}

int64_t FreeBonusClock::RemainingTicks(DateTime last, DateTime now, int32_t bonusTime) {
    // Widened before multiplying, as the ticks of a long wait do not fit in 32 bits.
    return int64_t{bonusTime} * DateTime::kTicksPerSecond - (now.Ticks - last.Ticks);
}

std::string FreeBonusClock::Countdown(int64_t remainingTicks) {
    const int64_t seconds = remainingTicks > 0 ? remainingTicks / DateTime::kTicksPerSecond : 0;
    // A wait of 90000 s, which is 25 hours, reads "1:0:0"; 0 or less reads "0:0:0".
    const int64_t hours = seconds / 3600 % 24;
    const int64_t minutes = seconds / 60 % 60;
    return std::to_string(hours) + ":" + std::to_string(minutes) + ":" +
           std::to_string(seconds % 60);
}

}  // namespace game
