#pragma once
// A calendar date and time of day with 100-nanosecond resolution and a kind, as the player
// record stores it. Ticks count 100 ns from 0001-01-01T00:00:00 in the value's own frame:
// UTC for Utc, the device's local time for Local, and no particular zone for Unspecified.
#include <compare>
#include <cstdint>

namespace game {

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    // Ticks of 1970-01-01T00:00:00.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    // From calendar parts (month 1-12, day 1-31); `fraction` is extra ticks below a second.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int64_t fraction = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixMillis(int64_t millis, DateTimeKind kind);
    // 1980-01-01T00:00:00, unspecified: the record's "never" date.
    static DateTime Default1980() { return FromParts(1980, 1, 1); }
    // The device's local time now (engine clock), local kind.
    static DateTime DeviceLocalNow();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(Ticks / (kTicksPerSecond * 3600) % 24); }
    int Minute() const { return static_cast<int>(Ticks / (kTicksPerSecond * 60) % 60); }
    int Second() const { return static_cast<int>(Ticks / kTicksPerSecond % 60); }
    // Midnight of the same day, same kind.
    DateTime Date() const { return {Ticks - Ticks % kTicksPerDay, Kind}; }
    DateTime AddTicks(int64_t ticks) const { return {Ticks + ticks, Kind}; }
    DateTime AddSeconds(double seconds) const;

    // Values compare by ticks and kind (a record read back equals the one written).
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace game
