#pragma once
// Whether a screen of `width` x `height` pixels can show the game's 1280 x 720 layout: an
// upright screen is asked to turn (the table is laid out for landscape), and a window that
// would draw the layout at under half its size (a 24-unit label under 12 pixels) is asked to
// grow. 640 x 360 is the smallest screen that fits.
namespace game {

enum class ScreenFit { Fits, Turn, TooSmall };

ScreenFit ScreenFitOf(int width, int height);

}  // namespace game
