#pragma once
// The one source of time for the process: frame time, real time, the device's UTC and local
// clocks and the millisecond tick counter. The window build runs on a RealClock; the headless
// build runs on a VirtualClock that only moves when the main loop (or a test) advances it, so
// a 10-second time-out or a 4-hour bonus runs instantly and identically every time.
#include <cstdint>
#include <memory>

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;

    // Seconds since the clock started; monotonic.
    virtual double RealSeconds() const = 0;
    // The device's wall clock, UTC, in milliseconds since the Unix epoch.
    virtual int64_t UtcUnixMillis() const = 0;
    // Local time = UTC + this offset (minutes); follows the device's time zone.
    virtual int32_t UtcOffsetMinutes() const = 0;
    // The device's millisecond tick counter: 32-bit signed, wraps from 2^31 - 1 to -2^31.
    virtual int32_t TickCount() const = 0;
};

// Wall clock, steady clock and the local time zone of this machine.
class RealClock final : public Clock {
  public:
    RealClock();
    double RealSeconds() const override;
    int64_t UtcUnixMillis() const override;
    int32_t UtcOffsetMinutes() const override;
    int32_t TickCount() const override;

  private:
    int64_t startSteadyNanos_;
    int32_t startTick_;
};

// A clock that only moves when told to. Everything is settable for tests: the wall clock
// (including setting it backwards, like a player changing the device time), the time zone,
// and where the tick counter starts (near 2^31 to test its wrap).
class VirtualClock final : public Clock {
  public:
    VirtualClock();
    double RealSeconds() const override { return seconds_; }
    int64_t UtcUnixMillis() const override;
    int32_t UtcOffsetMinutes() const override { return offsetMinutes_; }
    int32_t TickCount() const override;

    // Moves real time, the wall clock and the tick counter forward together.
    void Advance(double seconds);
    // Sets the wall clock only (real time and ticks keep going from where they are).
    void SetUtcUnixMillis(int64_t millis);
    void SetUtcOffsetMinutes(int32_t minutes) { offsetMinutes_ = minutes; }
    void SetTickCount(int32_t ticks);

  private:
    double seconds_ = 0;
    int64_t utcBaseMillis_;
    double utcBaseSeconds_ = 0;
    int32_t offsetMinutes_ = 0;
    int64_t tickBase_ = 0;
    double tickBaseSeconds_ = 0;
};

// The process clock. The app installs one at start-up; tests may install their own.
Clock& GetClock();
void SetClock(std::shared_ptr<Clock> clock);

}  // namespace engine
