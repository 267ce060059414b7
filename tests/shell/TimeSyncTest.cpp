#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Debugger.h"
#include "game/shell/TimeSync.h"

namespace game {
namespace {

constexpr int64_t kTicksPerMinute = DateTime::kTicksPerSecond * 60;

// A virtual device clock: 2026-03-01 12:00:00 UTC, local time zone UTC+2.
class TimeSyncTest : public ::testing::Test {
  protected:
    void SetUp() override {
        clock_ = std::make_shared<engine::VirtualClock>();
        clock_->SetUtcUnixMillis(1'772'366'400'000);
        clock_->SetUtcOffsetMinutes(120);
        engine::SetClock(clock_);
        sync_.onComplete = [this](bool synced) {
            ++completions_;
            lastSynced_ = synced;
        };
    }
    void TearDown() override { engine::SetClock(std::make_shared<engine::VirtualClock>()); }

    std::shared_ptr<engine::VirtualClock> clock_;
    TimeSync sync_;
    int completions_ = 0;
    bool lastSynced_ = false;
};

TEST_F(TimeSyncTest, ReplyBodiesDecideAtOnce) {
    struct Case {
        std::optional<std::string_view> body;
        bool synced;
    } cases[] = {
        {"1772366400", true},
        {"1577836800", true},     // 2020-01-01, the earliest plausible time
        {"4102444799", true},     // the last second of 2099
        {" 1772366400\n", true},  // a trailing newline is still the number
        {std::nullopt, false},    // the request failed
        {"", false},
        {"12ab", false},
        {"1772366400.5", false},
        {"<html>busy</html>", false},
        {"99999999999999999999", false},  // not a 64-bit number
        {"9000000000000000000", false},   // a number, but past year 9999
        // Numbers of the calendar, but no plausible time: taken as no answer.
        {"0", false},
        {"315532800", false},     // 1980-01-01, the record's "never collected"
        {"1577836799", false},    // the last second of 2019
        {"4102444800", false},    // 2100-01-01
        {"253402128000", false},  // 9999-12-30
    };
    for (const Case& c : cases) {
        TimeSync sync;
        int calls = 0;
        bool synced = !c.synced;
        sync.onComplete = [&](bool s) {
            ++calls;
            synced = s;
        };
        sync.Start();
        sync.OnReply(c.body);
        EXPECT_EQ(calls, 1) << (c.body ? *c.body : "<failed>");
        EXPECT_EQ(synced, c.synced) << (c.body ? *c.body : "<failed>");
        EXPECT_EQ(sync.Sync(), c.synced);
        EXPECT_TRUE(sync.SyncComplete());
    }
}

// A server answering with the epoch (or any time outside the window) leaves the launch on the
// device clock, which the game then uses as on any unsynced launch; a warning says why.
TEST_F(TimeSyncTest, AnImplausibleReplyIsNoAnswerAndTheDeviceClockRuns) {
    engine::LogCapture log;
    sync_.Start();
    sync_.OnReply("0");
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(lastSynced_);
    EXPECT_FALSE(sync_.Sync());
    DateTime now = sync_.Now();
    EXPECT_EQ(now.Ticks, DateTime::FromParts(2026, 3, 1, 14, 0, 0).Ticks);
    EXPECT_EQ(now.Kind, DateTimeKind::Local);
    EXPECT_TRUE(log.Contains("the reply 1970-01-01 00:00:00 is not a plausible time"));
}

TEST_F(TimeSyncTest, SilenceTimesOutAfterTenSecondsAndLateRepliesAreIgnored) {
    sync_.Start();
    for (int i = 0; i < 299; ++i)
        sync_.AddFrameTime(1.0 / 30);
    EXPECT_EQ(completions_, 0) << "9.97 s is not yet the time-out";
    sync_.AddFrameTime(1.0 / 30);
    sync_.AddFrameTime(1.0 / 30);
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(lastSynced_);
    EXPECT_FALSE(sync_.Sync());

    sync_.OnReply("1772366400");  // the answer arrives at last
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(sync_.Sync());
    EXPECT_FALSE(sync_.TimeSynComplete(true, DateTime::FromParts(2030, 1, 1)));
    EXPECT_EQ(sync_.Now().Kind, DateTimeKind::Local);
}

TEST_F(TimeSyncTest, NoTimeOutBeforeTheSyncStarts) {
    for (int i = 0; i < 100; ++i)
        sync_.AddFrameTime(1);
    EXPECT_EQ(completions_, 0);
}

TEST_F(TimeSyncTest, SyncedClockFollowsTicksAndKeepsTheFirstOffset) {
    bool fixed = false;
    int64_t offset = 0;
    sync_.Start();
    sync_.OnReply("1772366400");  // 2026-03-01 12:00:00 UTC
    sync_.CheckTime(fixed, offset);
    EXPECT_EQ(sync_.Now(), DateTime::FromParts(2026, 3, 1, 14, 0, 0));

    clock_->Advance(90.5);
    EXPECT_EQ(sync_.Now(), DateTime::FromParts(2026, 3, 1, 14, 1, 30, 5'000'000));
    EXPECT_EQ(sync_.Tick(), 90'500);

    // The player moves the device clock and time zone: the game clock does not follow.
    clock_->SetUtcUnixMillis(1'900'000'000'000);
    clock_->SetUtcOffsetMinutes(-300);
    EXPECT_EQ(sync_.Now(), DateTime::FromParts(2026, 3, 1, 14, 1, 30, 5'000'000));
    EXPECT_EQ(sync_.UtcNow(offset), DateTime::FromParts(2026, 3, 1, 12, 1, 30, 5'000'000));

    // A later synced launch keeps the offset fixed at the first one.
    TimeSync next;
    next.Start();
    next.OnReply("1772366400");
    next.CheckTime(fixed, offset);
    EXPECT_EQ(offset, 120 * kTicksPerMinute);
    EXPECT_EQ(next.Now(), DateTime::FromParts(2026, 3, 1, 14, 0, 0));
}

TEST_F(TimeSyncTest, UnsyncedClockFollowsTheDevice) {
    sync_.Start();
    sync_.OnReply(std::nullopt);
    EXPECT_EQ(sync_.Now(), DateTime::FromParts(2026, 3, 1, 14, 0, 0, 0, DateTimeKind::Local));
    clock_->SetUtcUnixMillis(1'772'366'400'000 - 86'400'000);  // one day back
    EXPECT_EQ(sync_.Now(), DateTime::FromParts(2026, 2, 28, 14, 0, 0, 0, DateTimeKind::Local));
}

TEST(TimeSyncTicks, ElapsedAcrossTheCounterWrap) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t base, now;
        int64_t elapsed;
    } cases[] = {
        {1000, 1000, 0},  // the same reading is no time, never a step back
        {1000, 2500, 1500},
        {-5000, 5000, 10000},
        {kMax - 647, kMin + 648, 1296},  // 647 to the top, 1 to wrap, 648 beyond
        {kMax, kMin, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeSync::ElapsedTicks(c.base, c.now), c.elapsed) << c.base << " -> " << c.now;
}

TEST_F(TimeSyncTest, WrappedCounterKeepsTheClockRunning) {
    clock_->SetTickCount(std::numeric_limits<int32_t>::max() - 647);
    bool fixed = true;
    int64_t offset = 0;  // a record fixed at UTC
    sync_.Start();
    sync_.OnReply("1772366400");
    sync_.CheckTime(fixed, offset);
    clock_->Advance(1.296);
    EXPECT_LT(clock_->TickCount(), 0);
    EXPECT_EQ(sync_.Now(), DateTime::FromParts(2026, 3, 1, 12, 0, 1, 2'960'000));
}

TEST_F(TimeSyncTest, OutOfRangeSumFallsBackToTheDevice) {
    bool fixed = true;
    int64_t offset = 0;
    sync_.Start();
    sync_.OnReply("253402300799");  // 9999-12-31 23:59:59, the calendar's last second
    sync_.CheckTime(fixed, offset);
    clock_->Advance(5);
    DateTime now = sync_.Now();
    EXPECT_EQ(now.Kind, DateTimeKind::Local);
    EXPECT_EQ(now.Year(), 2026);
}

}  // namespace
}  // namespace game
