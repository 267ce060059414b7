// Which screens can show the 1280 x 720 layout, and what the others are asked to do.
#include "game/shell/ScreenFit.h"

#include <gtest/gtest.h>

namespace {

using game::ScreenFit;

TEST(ScreenFit, LandscapeAtHalfTheLayoutOrMoreFitsUprightTurnsTinyGrows) {
    struct Case {
        int w, h;
        ScreenFit fit;
    } cases[] = {
        {1280, 720, ScreenFit::Fits},    {2340, 1080, ScreenFit::Fits},
        {2048, 1536, ScreenFit::Fits},   {1024, 768, ScreenFit::Fits},
        {640, 360, ScreenFit::Fits},  // the smallest that fits: half the layout
        {639, 360, ScreenFit::TooSmall}, {640, 359, ScreenFit::TooSmall},
        {480, 320, ScreenFit::TooSmall}, {720, 1280, ScreenFit::Turn},
        {1080, 2340, ScreenFit::Turn},   {320, 480, ScreenFit::Turn},
        {800, 800, ScreenFit::Fits},  // square: landscape enough, and half the width fits
        {0, 0, ScreenFit::Fits},      // no screen (no window yet): nothing to cover
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::ScreenFitOf(c.w, c.h), c.fit) << c.w << "x" << c.h;
}

}  // namespace
