/*
 * Compares the current screen with the reference layout, in floats so that no quotient is cut to
 * an integer.
 */
#include "game/shell/Config.h"

#include "engine/core/Screen.h"

namespace game {

float Config::CurrentRatio() {
    static const float ratio = CurrentWidth() / CurrentHeigh();
    return ratio;
}

float Config::CurrentWidth() {
    return static_cast<float>(engine::Screen::width);
}
float Config::CurrentHeigh() {
    return static_cast<float>(engine::Screen::height);
}
float Config::WidthRatio() {
    return OriginWidth / CurrentWidth();
}
float Config::HeighRatio() {
    return OriginHeigh / CurrentHeigh();
}
float Config::Ratio() {
    // On 2400 x 1080: 0.533 / 0.667 = 0.8.
    return WidthRatio() / HeighRatio();
}
float Config::RatioScreen_Original() {
    // Equals Ratio() apart from rounding: 1080 / 2400 = 0.45, and 0.45 / 0.5625 = 0.8.
    return (CurrentHeigh() / CurrentWidth()) / 0.5625f;
}

}  // namespace game
