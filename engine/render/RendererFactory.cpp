/*
 * Picks the drawing backend for the mode asked for and steps down when a window cannot be made:
 * the same width, height and assets folder then go to an offscreen renderer.
 */
#include "engine/render/RendererFactory.h"

#include "engine/core/Debugger.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/WindowRenderer.h"

namespace engine {

std::unique_ptr<Renderer> CreateRenderer(const RendererOptions& options) {
    switch (options.mode) {
        case RenderMode::Window:
            if (auto window = WindowRenderer::Create(options)) return window;
            Debugger::Warn("Drawing offscreen instead of in a window");
            [[fallthrough]];
        case RenderMode::Offscreen:
            return std::make_unique<OffscreenRenderer>(options.width, options.height,
                                                       options.assetsRoot);
        case RenderMode::None:
            break;
    }
    // Reached for None, and for a value outside the enum too.
    return std::make_unique<NullRenderer>(options.width, options.height, options.assetsRoot);
}

}  // namespace engine
