/*
 * Puts several sizes into the global screen, compares the ratios Config derives from them with
 * expected values, and then restores the size for later tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "game/shell/Config.h"

namespace game {
namespace {

TEST(ConfigTest, RatiosFollowTheScreen) {
    struct Case {
        int width, height;
        // The width and height ratios are 1280 and 720 divided by the screen's size, and ratio is
        // the first over the second. For 2160x1080 that is 1280/2160 = 0.5925926 and 720/1080 =
        // 0.6666667, which gives 0.8888889.
        float widthRatio, heighRatio, ratio, original;
    } cases[] = {
        {1280, 720, 1.0f, 1.0f, 1.0f, 1.0f},                           // the reference layout
        {1920, 1080, 0.6666667f, 0.6666667f, 1.0f, 1.0f},              // 16:9, larger
        {2160, 1080, 0.5925926f, 0.6666667f, 0.8888889f, 0.8888889f},  // 2:1
        {1024, 768, 1.25f, 0.9375f, 1.3333334f, 1.3333334f},           // 4:3
    };
    const int w0 = engine::Screen::width, h0 = engine::Screen::height;
    for (const Case& c : cases) {
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        EXPECT_FLOAT_EQ(Config::CurrentWidth(), static_cast<float>(c.width));
        EXPECT_FLOAT_EQ(Config::WidthRatio(), c.widthRatio) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(Config::HeighRatio(), c.heighRatio) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(Config::Ratio(), c.ratio) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(Config::RatioScreen_Original(), c.original) << c.width << "x" << c.height;
    }
    // CurrentRatio keeps the value of its first use.
    float first = Config::CurrentRatio();
    // The height is still 768 from the last row, so this width moves Ratio to about 1.3667;
    // CurrentRatio must not follow it.
    engine::Screen::width = 999;
    EXPECT_EQ(Config::CurrentRatio(), first);
    engine::Screen::width = w0;
    engine::Screen::height = h0;
    EXPECT_FLOAT_EQ(Config::OriginRatio, 1.7777778f);
}

}  // namespace
}  // namespace game
