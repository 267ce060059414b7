/*
 * Opens an SDL window and carries finished frames to it. Create builds the window and renderer and
 * attaches them to the base class. After that each frame runs from BeginFrame, which points
 * drawing at a texture of the window's pixel size, to Present, which copies that texture to the
 * window. The texture outlives Present, so SaveScreenshot can read it in the middle of a frame or
 * between frames.
 */
#include "engine/render/WindowRenderer.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Debugger.h"

namespace engine {

std::unique_ptr<WindowRenderer> WindowRenderer::Create(const RendererOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debugger::LogError(std::string("No window: video cannot start: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<WindowRenderer> r(new WindowRenderer(options.assetsRoot));
    // Set before anything else can fail: on the early returns below, the destructor then undoes
    // exactly what was started.
    r->videoStarted_ = true;
    // With high DPI allowed, an 800x600 window on a screen scaled by 2 has 1600x1200 pixels to
    // draw.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    r->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(options.width, 1), std::max(options.height, 1), flags);
    if (r->window_ == nullptr) {
        Debugger::LogError(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    r->sdl_ =
        SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Without render targets a screenshot reads the window itself; the GPU is still worth it.
    if (r->sdl_ == nullptr) r->sdl_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED);
    if (r->sdl_ == nullptr) {
        Debugger::Warn(std::string("No accelerated renderer, drawing in software: ") +
                       SDL_GetError());
        r->sdl_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (r->sdl_ == nullptr) {
        Debugger::LogError(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r->sdl_, &info) == 0) {
        Debugger::Log(std::string("Drawing with ") + info.name + " at " +
                      std::to_string(r->Width()) + "x" + std::to_string(r->Height()));
    }
    r->Attach(r->sdl_);
    r->SetStandIns(true);  // a player sees the first frames as they come
    return r;
}

WindowRenderer::~WindowRenderer() {
    // The cached textures belong to the renderer, so they must go before it; the base destructor
    // runs only after this body, when the renderer is already destroyed.
    ClearCaches();
    if (frame_) SDL_DestroyTexture(frame_);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int WindowRenderer::Width() const {
    int w = 0, h = 0;
    if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
    return w;
}

int WindowRenderer::Height() const {
    int w = 0, h = 0;
    if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
    return h;
}

void WindowRenderer::BeginFrame(Color clear) {
    const int w = Width(), h = Height();
    // A resize replaces the texture at the next frame. For a 0x0 output it is made 1x1, but the
    // sizes kept are 0x0, so it isn't made again every frame.
    if (SDL_RenderTargetSupported(sdl_) && (frame_ == nullptr || w != frameW_ || h != frameH_)) {
        if (frame_) SDL_DestroyTexture(frame_);
        frame_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   std::max(w, 1), std::max(h, 1));
        frameW_ = w;
        frameH_ = h;
    }
    if (frame_) SDL_SetRenderTarget(sdl_, frame_);
    SdlRenderer::BeginFrame(clear);
}

void WindowRenderer::Present() {
    if (frame_) {
        // The copy must go to the window, not into the texture itself; without a texture the frame
        // was drawn straight to the window.
        SDL_SetRenderTarget(sdl_, nullptr);
        SDL_RenderCopy(sdl_, frame_, nullptr, nullptr);
    }
    SDL_RenderPresent(sdl_);
}

bool WindowRenderer::SaveScreenshot(const std::string& pngPath) {
    // Calls still held back are not in the texture yet and would be absent from the picture.
    FlushHeld();
    SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
    if (frame_) SDL_SetRenderTarget(sdl_, frame_);
    int w = frame_ ? frameW_ : Width();
    int h = frame_ ? frameH_ : Height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot != nullptr && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                      shot->pixels, shot->pitch) == 0;
    // Drawing may go on after a screenshot taken mid-frame, so it gets its target back.
    if (frame_) SDL_SetRenderTarget(sdl_, previous);
    if (ok && IMG_SavePNG(shot, pngPath.c_str()) != 0) ok = false;
    if (!ok) Debugger::LogError("Screenshot " + pngPath + " not written: " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
