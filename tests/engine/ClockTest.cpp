/*
 * Checks that the virtual clock moves real time, wall time and the tick counter together when
 * advanced, and that setting the wall time or the ticks leaves real time alone.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(VirtualClock, MovesOnlyWhenAdvanced) {
    engine::VirtualClock clock;
    const int64_t utc = clock.UtcUnixMillis();
    const int32_t tick = clock.TickCount();
    EXPECT_EQ(clock.UtcUnixMillis(), utc);
    clock.Advance(10.0);
    EXPECT_DOUBLE_EQ(clock.RealSeconds(), 10.0);
    EXPECT_EQ(clock.UtcUnixMillis(), utc + 10000);
    EXPECT_EQ(clock.TickCount(), tick + 10000);
    clock.Advance(-5.0);  // time never runs backwards
    EXPECT_DOUBLE_EQ(clock.RealSeconds(), 10.0);
}

TEST(VirtualClock, TickCounterWrapsLikeA32BitCounter) {
    engine::VirtualClock clock;
    // Starts 499 ticks below the maximum. Of the 1000 added, 499 reach it, one wraps to the
    // minimum, and 500 remain.
    clock.SetTickCount(std::numeric_limits<int32_t>::max() - 499);
    clock.Advance(1.0);
    EXPECT_EQ(clock.TickCount(), std::numeric_limits<int32_t>::min() + 500);
}

TEST(VirtualClock, WallClockCanBeSetBackwardsWithoutMovingRealTime) {
    engine::VirtualClock clock;
    clock.Advance(3.0);
    // Wall time goes on from the new value, 1000 + 2000 = 3000, while real time still sums both
    // advances to 5 s.
    clock.SetUtcUnixMillis(1000);
    clock.Advance(2.0);
    EXPECT_EQ(clock.UtcUnixMillis(), 3000);
    EXPECT_DOUBLE_EQ(clock.RealSeconds(), 5.0);
}

}  // namespace
