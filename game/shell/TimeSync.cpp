/*
 * Decides which time the game runs on. A reply is parsed, checked for plausibility and handed to
 * TimeSynComplete, where the first of reply, failure or time-out wins. On a synced launch
 * CheckTime must run before Now() is relied on, because it sets the tick base and adds the UTC
 * offset; Now() then works out each reading from those stored values without moving them.
 */
#include "game/shell/TimeSync.h"

#include <charconv>
#include <limits>

#include "engine/core/Debugger.h"
#include "engine/device/DeviceClock.h"

namespace game {
namespace {

// 9999-12-31T23:59:59.9999999, the last representable moment.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr int64_t kTicksPerMinute = DateTime::kTicksPerSecond * 60;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::optional<DateTime> AddTicksChecked(DateTime t, int64_t ticks) {
    // The limits are tested before adding: a positive shift may not pass kMaxTicks, and a negative
    // one may not take the time below 0.
    if (ticks > 0 ? t.Ticks > kMaxTicks - ticks : t.Ticks < -ticks) return std::nullopt;
    return t.AddTicks(ticks);
}

std::string TimeText(DateTime t) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(),
                  t.Hour(), t.Minute(), t.Second());
    return buf;
}

}  // namespace

std::optional<DateTime> TimeSync::ParseServerTime(std::string_view body) {
    while (!body.empty() && IsBlank(body.front()))
        body.remove_prefix(1);
    while (!body.empty() && IsBlank(body.back()))
        body.remove_suffix(1);
    // std::from_chars accepts a leading minus but not a plus, so the plus is dropped first.
    if (!body.empty() && body.front() == '+') body.remove_prefix(1);
    int64_t seconds = 0;
    auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), seconds);
    // The end pointer must reach the end of the text: "1700000000.5" stops at the dot and is
    // refused.
    if (body.empty() || ec != std::errc() || ptr != body.data() + body.size()) return std::nullopt;
    constexpr int64_t kMaxSeconds =
        (kMaxTicks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
    constexpr int64_t kMinSeconds = -DateTime::kUnixEpochTicks / DateTime::kTicksPerSecond;
    // Checked before the multiplication below, which could otherwise overflow on a large count.
    if (seconds > kMaxSeconds || seconds < kMinSeconds) return std::nullopt;
    return DateTime{DateTime::kUnixEpochTicks + seconds * DateTime::kTicksPerSecond,
                    DateTimeKind::Unspecified};
}

// From base 2147483647 to now -2147483648 the unsigned subtraction gives 1, where a signed one
// would overflow.
int64_t TimeSync::ElapsedTicks(int32_t base, int32_t now) {
    // The counter's difference modulo 2^32: exact across the wrap, 0 for the same reading.
    return static_cast<int64_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(base));
}

DateTime TimeSync::DeviceLocalNow() {
    return DateTime::FromUnixMillis(engine::DeviceLocalNowMillis(), DateTimeKind::Local);
}

DateTime TimeSync::DeviceUtcNow() {
    return DateTime::FromUnixMillis(engine::DeviceUtcNowMillis(), DateTimeKind::Utc);
}

void TimeSync::Start() {
    engine::Debugger::Log("Time sync");
    syncWaitTime_ = 0;
    startSync_ = true;
}

void TimeSync::AddFrameTime(double seconds) {
    if (!startSync_ || syncComplete_) return;
    syncWaitTime_ += seconds;
    if (syncWaitTime_ >= kTimeoutSeconds) TimeSynComplete(false, DeviceLocalNow());
}

bool TimeSync::Plausible(DateTime serverTime) {
    const int64_t ticks = serverTime.Ticks - DateTime::kUnixEpochTicks;
    // The window includes its first second and excludes its last bound: 2100-01-01 itself is
    // refused.
    return ticks >= kEarliestServerUnix * DateTime::kTicksPerSecond &&
           ticks < kLatestServerUnix * DateTime::kTicksPerSecond;
}

void TimeSync::OnReply(const std::optional<std::string_view>& body) {
    std::optional<DateTime> time = body ? ParseServerTime(*body) : std::nullopt;
    if (time && !Plausible(*time)) {
        engine::Debugger::Warn("Time sync: the reply " + TimeText(*time) +
                               " is not a plausible time; the clock stays unsynced");
        time.reset();
    }
    if (time)
        TimeSynComplete(true, *time);
    else
        TimeSynComplete(false, DeviceUtcNow());
}

bool TimeSync::TimeSynComplete(bool secc, DateTime time) {
    if (syncComplete_) return false;
    // Set before onComplete runs, so a completion made from inside the callback is ignored. The
    // sync flag and server time are also in place by then.
    syncComplete_ = true;
    if (secc) {
        sync_ = true;
        engine::Debugger::Log(TimeText(time));
        netTimeNow_ = time;
    }
    if (onComplete) onComplete(secc);
    return true;
}

void TimeSync::CheckTime(bool& timeZoneFixed, int64_t& baseUtcOffset) {
    // The device's offset is taken only once per record; later launches reuse the stored one even
    // if the device has changed zone. At +120 minutes it is 72,000,000,000 ticks.
    if (!timeZoneFixed) {
        baseUtcOffset = int64_t{engine::DeviceUtcOffsetMinutes()} * kTicksPerMinute;
        timeZoneFixed = true;
    }
    tickCountSync_ = engine::DeviceTickCount();
    // Shifts the stored time in place, so a second call in the same launch would add the offset
    // twice.
    if (auto shifted = AddTicksChecked(netTimeNow_, baseUtcOffset)) netTimeNow_ = *shifted;
}

DateTime TimeSync::Now() {
    if (!sync_) return DeviceLocalNow();
    int64_t elapsed = ElapsedTicks(tickCountSync_, engine::DeviceTickCount());
    tick_ = static_cast<int32_t>(elapsed);
    // The counter runs in milliseconds and a tick is 100 ns, so 1,500 ms adds 15,000,000 ticks. A
    // sum outside the calendar falls back to the device's time.
    if (auto now = AddTicksChecked(netTimeNow_, elapsed * 10'000)) return *now;
    return DeviceLocalNow();
}

DateTime TimeSync::UtcNow(int64_t baseUtcOffset) {
    DateTime now = Now();
    // Undoes the shift made by CheckTime, so the caller must pass the same offset.
    if (auto utc = AddTicksChecked(now, -baseUtcOffset)) return *utc;
    return now;
}

}  // namespace game
