/*
 * Creates a surface in memory with a software SDL renderer over it, and attaches that renderer to
 * the base class. BeginFrame and Present mark a frame as open or ended, and SaveScreenshot reads
 * that mark to decide whether draws must be flushed before the surface is written as a PNG.
 */
#include "engine/render/OffscreenRenderer.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Debugger.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height, const std::string& assetsRoot)
    : SdlRenderer(assetsRoot) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) software_ = SDL_CreateSoftwareRenderer(surface_);
    if (software_ == nullptr) {
        // Only when memory runs out; the renderer then answers sizes and draws nothing.
        Debugger::LogError(std::string("Offscreen renderer cannot be made: ") + SDL_GetError());
    }
    Attach(software_);
}

// The order matters: caches are cleared while the renderer still exists, and the renderer goes
// before the surface it draws into.
OffscreenRenderer::~OffscreenRenderer() {
    ClearCaches();
    if (software_) SDL_DestroyRenderer(software_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::BeginFrame(Color clear) {
    inFrame_ = true;
    SdlRenderer::BeginFrame(clear);
}

void OffscreenRenderer::Present() {
    inFrame_ = false;
    SDL_RenderPresent(software_);  // flushes the queued draws into the surface
}

bool OffscreenRenderer::SaveScreenshot(const std::string& pngPath) {
    if (surface_ == nullptr || software_ == nullptr) {
        Debugger::LogError("Screenshot " + pngPath + " not written: no offscreen surface");
        return false;
    }
    if (inFrame_) {
        Debugger::Warn("Screenshot " + pngPath + " taken in the middle of a frame");
        // The base class flushes first, so that draws it passes on to SDL are covered by SDL's own
        // flush.
        FlushHeld();
        SDL_RenderFlush(software_);
    }
    if (IMG_SavePNG(surface_, pngPath.c_str()) != 0) {
        Debugger::LogError("Screenshot " + pngPath + " not written: " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
