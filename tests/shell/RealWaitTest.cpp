/*
 * Checks that the real-time wait ignores the game's time scale and finishes on the exact frame.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "game/shell/GameHelper.h"

namespace game {
namespace {

class RealWaitTest : public EngineTest {};

// The routine keeps a reference to doneFrame, so the caller's variable must outlive it.
engine::Routine Waiter(double seconds, int& doneFrame) {
    co_await GameHelper::WaitForRealSeconds(seconds);
    doneFrame = static_cast<int>(engine::Time::frameCount);
}

TEST_F(RealWaitTest, RunsOnRealTimeWhileGameTimeStandsStill) {
    engine::Time::timeScale = 0;
    Frame();  // frame 1
    int done = -1;
    engine::Routines::Start(Waiter(0.5, done));
    // Frames last a thirtieth of a second, so fifteen of them make 0.5 s.
    Frames(14);  // frames 2-15: 0.4667 s of real time
    EXPECT_EQ(done, -1);
    Frame();  // frame 16: exactly 0.5 s after the start
    EXPECT_EQ(done, 16);
    engine::Time::timeScale = 1;
}

TEST_F(RealWaitTest, ZeroOrNegativeWaitIsOverAtOnce) {
    Frame();
    for (double s : {0.0, -3.0}) {
        int done = -1;
        engine::Routines::Start(Waiter(s, done));
        // No frame runs after Start, so the routine must finish inside that call.
        EXPECT_EQ(done, static_cast<int>(engine::Time::frameCount)) << s;
    }
}

}  // namespace
}  // namespace game
