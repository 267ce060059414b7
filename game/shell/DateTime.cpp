/*
 * Converts between calendar parts, Unix milliseconds and ticks. The kind is only a label and
 * shifts nothing, so a zone offset has to be added to the count itself, as DeviceLocalNow does.
 */
#include "game/shell/DateTime.h"

#include <cmath>

#include "engine/codec/XmlDateTime.h"
#include "engine/core/Clock.h"

namespace game {

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int64_t fraction, DateTimeKind kind) {
    return {engine::CivilToTicks(year, month, day, hour, minute, second) + fraction, kind};
}

DateTime DateTime::FromUnixMillis(int64_t millis, DateTimeKind kind) {
    // One millisecond is 10,000 ticks, so 1,500 ms lands 15,000,000 ticks after the epoch.
    return {kUnixEpochTicks + millis * 10'000, kind};
}

DateTime DateTime::DeviceLocalNow() {
    const engine::Clock& clock = engine::GetClock();
    return FromUnixMillis(clock.UtcUnixMillis() + int64_t{clock.UtcOffsetMinutes()} * 60'000,
                          DateTimeKind::Local);
}

int DateTime::Year() const {
    return engine::TicksToCivil(Ticks).year;
}
int DateTime::Month() const {
    return engine::TicksToCivil(Ticks).month;
}
int DateTime::Day() const {
    return engine::TicksToCivil(Ticks).day;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick instead of cutting: 0.00000019 s is 1.9 ticks and adds 2.
    // Negative seconds go back in time.
    return AddTicks(static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)));
}

}  // namespace game
