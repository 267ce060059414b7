/*
 * Turns the system clocks, or a total advanced by hand, into the times the engine reads, and holds
 * the process-wide clock. RealClock measures elapsed time and ticks from readings taken in its
 * constructor. VirtualClock keeps one running total, seconds_, and derives its wall clock and
 * ticks as a base plus the seconds passed since that base was set. GetClock and SetClock share one
 * slot, filled with a RealClock on first use.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

int64_t SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int32_t WrapTick(int64_t millis) {
    // Two's-complement wrap of the counter, as a device's 32-bit tick count does.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(millis)));
}

std::shared_ptr<Clock>& ClockSlot() {
    static std::shared_ptr<Clock> clock = std::make_shared<RealClock>();
    return clock;
}

}  // namespace

RealClock::RealClock() : startSteadyNanos_(SteadyNanos()), startTick_(0) {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    startTick_ = WrapTick(static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000);
}

double RealClock::RealSeconds() const {
    return static_cast<double>(SteadyNanos() - startSteadyNanos_) / 1e9;
}

int64_t RealClock::UtcUnixMillis() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int32_t RealClock::UtcOffsetMinutes() const {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return static_cast<int32_t>(local.tm_gmtoff / 60);
}

int32_t RealClock::TickCount() const {
    const int64_t elapsed = (SteadyNanos() - startSteadyNanos_) / 1000000;
    return WrapTick(static_cast<int64_t>(startTick_) + elapsed);
}

// 2026-01-01T00:00:00Z: a fixed, ordinary start so headless runs are reproducible.
VirtualClock::VirtualClock() : utcBaseMillis_(1767225600000LL) {}

int64_t VirtualClock::UtcUnixMillis() const {
    return utcBaseMillis_ + std::llround((seconds_ - utcBaseSeconds_) * 1000.0);
}

// The sum is made in 64 bits and wrapped last: after SetTickCount(2147483647), Advance(0.001)
// gives -2147483648.
int32_t VirtualClock::TickCount() const {
    return WrapTick(tickBase_ + std::llround((seconds_ - tickBaseSeconds_) * 1000.0));
}

void VirtualClock::Advance(double seconds) {
    if (seconds > 0) seconds_ += seconds;
}

// Both bases move together; otherwise the seconds that had already passed would be added to the
// new time.
void VirtualClock::SetUtcUnixMillis(int64_t millis) {
    utcBaseMillis_ = millis;
    utcBaseSeconds_ = seconds_;
}

void VirtualClock::SetTickCount(int32_t ticks) {
    tickBase_ = ticks;
    tickBaseSeconds_ = seconds_;
}

Clock& GetClock() {
    return *ClockSlot();
}

void SetClock(std::shared_ptr<Clock> clock) {
    // A null clock is ignored, so GetClock can dereference the slot without a check.
    if (clock) ClockSlot() = std::move(clock);
}

}  // namespace engine
