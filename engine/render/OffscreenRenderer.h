#pragma once
// Draws with SDL's software renderer into a surface in memory: no display, no video driver.
// Scripted sessions and tests save its frames as PNG files.
#include <SDL.h>

#include <string>

#include "engine/render/SdlRenderer.h"

namespace engine {

class OffscreenRenderer final : public SdlRenderer {
  public:
    OffscreenRenderer(int width, int height, const std::string& assetsRoot);
    ~OffscreenRenderer() override;

    int Width() const override { return surface_ ? surface_->w : 0; }
    int Height() const override { return surface_ ? surface_->h : 0; }
    void BeginFrame(Color clear) override;
    bool SaveScreenshot(const std::string& pngPath) override;

    // The pixels drawn so far (tests read them directly).
    SDL_Surface* surface() const { return surface_; }

  protected:
    void Present() override;

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* software_ = nullptr;
    bool inFrame_ = false;
};

}  // namespace engine
