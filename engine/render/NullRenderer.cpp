/*
 * Answers size and measuring questions without drawing, and refuses screenshots with a logged
 * error.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debugger.h"

namespace engine {

NullRenderer::NullRenderer(int width, int height, const std::string& assetsRoot)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pictures_(assetsRoot),
      fonts_(assetsRoot) {}

// The wrap width is rounded to whole pixels but kept at 1 or more, because 0 means no wrapping:
// 120.6 becomes 121, 0.3 becomes 1.
SizeF NullRenderer::MeasureText(const std::string& text, const TextStyle& style, float wrapWidth) {
    return fonts_.Measure(
        text, style, wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(wrapWidth))) : 0);
}

bool NullRenderer::SaveScreenshot(const std::string& pngPath) {
    Debugger::LogError("Screenshot " + pngPath +
                       " not written: this session draws nothing (run it with offscreen drawing)");
    return false;
}

}  // namespace engine
