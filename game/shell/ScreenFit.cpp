/*
 * Classifies a screen by orientation before scale, so an upright one gets Turn however small it
 * is.
 */
#include "game/shell/ScreenFit.h"

#include <algorithm>

#include "game/shell/Config.h"

namespace game {

ScreenFit ScreenFitOf(int width, int height) {
    if (width <= 0 || height <= 0) return ScreenFit::Fits;  // no screen: nothing to show it on
    if (height > width) return ScreenFit::Turn;
    // The tighter axis decides: 1000 x 300 gives min(0.78, 0.42), so TooSmall.
    const float scale = std::min(static_cast<float>(width) / Config::OriginWidth,
                                 static_cast<float>(height) / Config::OriginHeigh);
    return scale < 0.5f ? ScreenFit::TooSmall : ScreenFit::Fits;
}

}  // namespace game
