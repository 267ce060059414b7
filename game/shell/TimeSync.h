#pragma once
// The decisions of the game clock, apart from the network and the engine so that tests can
// drive them: TimeManager feeds in the time service's reply and the frame times, and reads
// Now()/UtcNow() from here. Device time comes from engine::GetClock().
//
// Now() is the server time plus the milliseconds counted by the device's tick counter since
// the tick base, shifted by the record's fixed UTC offset; without a server time it is the
// device's local time.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "game/shell/DateTime.h"

namespace game {

class TimeSync {
  public:
    // Frame time after which a sync without any answer completes unsynced.
    static constexpr double kTimeoutSeconds = 10;

    // Called once, by the first completion of the launch (reply, failure or time-out).
    std::function<void(bool synced)> onComplete;

    // Starts counting the time-out (the request itself is the caller's).
    void Start();
    // Adds one frame's time while the sync waits; completes unsynced at the time-out.
    void AddFrameTime(double seconds);
    // The request ended: `body` is the reply's text, or nothing when the request failed. A
    // body that is not a decimal count of seconds since 1970, or a time outside the plausible
    // window below, completes unsynced at once.
    void OnReply(const std::optional<std::string_view>& body);
    // Completion; only the first call of a launch acts (a late reply after the time-out is
    // ignored). Returns whether it acted.
    bool TimeSynComplete(bool secc, DateTime time);

    // Once the record is loaded, on a synced launch: fixes the record's UTC offset if it was
    // never fixed, sets the tick base and moves the server time into the game's local frame.
    void CheckTime(bool& timeZoneFixed, int64_t& baseUtcOffset);

    // The game's local time (unspecified kind when synced, local kind otherwise).
    DateTime Now();
    // Now() minus the record's fixed offset.
    DateTime UtcNow(int64_t baseUtcOffset);

    bool Sync() const { return sync_; }
    bool SyncComplete() const { return syncComplete_; }
    int32_t Tick() const { return tick_; }

    // The times a server may answer with. Outside them the reply is taken as no answer: a
    // clock in 1980 would make every collection look like "never collected", and one in 9999
    // would lock the timers once the time is right again.
    static constexpr int64_t kEarliestServerUnix = 1'577'836'800;  // 2020-01-01T00:00:00Z
    static constexpr int64_t kLatestServerUnix = 4'102'444'800;    // 2100-01-01T00:00:00Z
    static bool Plausible(DateTime serverTime);

    // The reply body as a time: a whole decimal 64-bit count of seconds since
    // 1970-01-01T00:00:00 (unspecified kind); blanks around it are allowed. Nothing for any
    // other text or a time outside the calendar.
    static std::optional<DateTime> ParseServerTime(std::string_view body);
    // Milliseconds from tick `base` to tick `now` of the 32-bit counter, across its wrap.
    static int64_t ElapsedTicks(int32_t base, int32_t now);
    // The device's clocks.
    static DateTime DeviceLocalNow();
    static DateTime DeviceUtcNow();

  private:
    bool sync_ = false;
    bool syncComplete_ = false;
    bool startSync_ = false;
    double syncWaitTime_ = 0;
    DateTime netTimeNow_ = DeviceLocalNow();
    int32_t tickCountSync_ = 0;
    int32_t tick_ = 0;
};

}  // namespace game
