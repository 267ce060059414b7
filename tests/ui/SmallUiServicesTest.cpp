// The frame-rate display's measure and the screenshot's file name.
#include "engine/core/Node.h"
#include "game/ui/FpsShow.h"
#include "game/ui/ScreenshotHelper.h"
#include "tests/ui/DeviceFixture.h"

namespace game {
namespace {

class SmallUiServicesTest : public DeviceTest {};

TEST_F(SmallUiServicesTest, FpsIsFramesPerSecondOfRealTime) {
    struct Case {
        double frameSeconds;
        float fps;
    } cases[] = {{1.0 / 30, 30}, {1.0 / 20, 20}, {0.25, 4}};
    for (const Case& c : cases) {
        // Each row starts with an empty world and a new counter, so no frames of another rate are
        // mixed in.
        engine::World::Clear();
        auto* fps = engine::Node::Create("fps")->AddComponent<FpsShow>();
        Frame(c.frameSeconds);
        // The number of frames is scaled to cover about 2.5 seconds at each rate: 10 frames of
        // 0.25 s, or about 75 of 1/30 s.
        Frames(static_cast<int>(2.5 / c.frameSeconds), c.frameSeconds);
        EXPECT_NEAR(fps->FpsFrame, c.fps, c.fps * 0.05) << c.frameSeconds;
        engine::Time::timeScale = 0;  // measured on real time
        Frames(static_cast<int>(1.5 / c.frameSeconds), c.frameSeconds);
        EXPECT_NEAR(fps->FpsFrame, c.fps, c.fps * 0.05) << c.frameSeconds;
        // The time scale is global and would otherwise stay at 0 for the next row.
        engine::Time::timeScale = 1;
    }
}

TEST_F(SmallUiServicesTest, ScreenshotIsNamedByTheLocalDate) {
    // 2026-12-31 23:30 UTC is already 2027-01-01 an hour east.
    clock_->SetUtcUnixMillis(1798759800000);
    // The instant stays fixed and only the offset changes: 23:30 plus 60 minutes moves day, month
    // and year together.
    clock_->SetUtcOffsetMinutes(0);
    EXPECT_EQ(ScreenshotHelper::FileName(), "2026_12_31_screenshot.png");
    clock_->SetUtcOffsetMinutes(60);
    EXPECT_EQ(ScreenshotHelper::FileName(), "2027_01_01_screenshot.png");
}

}  // namespace
}  // namespace game
