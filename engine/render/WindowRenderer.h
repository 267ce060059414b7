#pragma once
// Draws into an SDL window with an accelerated renderer (software when there is none).
// The window may be resized; Width/Height are the drawable size in pixels, which on a HiDPI
// screen is larger than the window's size in points. Events are polled by the app's loop.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/RendererFactory.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

class WindowRenderer final : public SdlRenderer {
  public:
    // nullptr (with a logged line) when no window can be opened, e.g. without a display.
    static std::unique_ptr<WindowRenderer> Create(const RendererOptions& options);
    ~WindowRenderer() override;

    int Width() const override;
    int Height() const override;
    void BeginFrame(Color clear) override;
    bool SaveScreenshot(const std::string& pngPath) override;

    SDL_Window* window() const { return window_; }

  protected:
    void Present() override;

  private:
    explicit WindowRenderer(const std::string& assetsRoot) : SdlRenderer(assetsRoot) {}

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    // Frames are drawn into this texture and then shown, so the last finished frame can be
    // read back for a screenshot at any time.
    SDL_Texture* frame_ = nullptr;
    int frameW_ = 0, frameH_ = 0;
    bool videoStarted_ = false;
};

}  // namespace engine
