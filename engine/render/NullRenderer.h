#pragma once
// Draws nothing; still answers picture sizes and text measurements like the drawing
// backends, so layout works the same in tests without any pixels.
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/PictureSource.h"
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
  public:
    NullRenderer(int width, int height, const std::string& assetsRoot);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void DrawImage(const ImageDraw&) override {}
    void DrawRect(const RectF&, Color) override {}
    void DrawText(const TextDraw&) override {}
    void SetClip(std::optional<RectF>) override {}
    SizeF ImageSize(const std::string& path) override { return pictures_.NaturalSize(path); }
    SizeF MeasureText(const std::string& text, const TextStyle& style,
                      float wrapWidth = 0) override;
    std::string DrawnText(const std::string& text, const TextStyle& style) override {
        return fonts_.Drawn(text, style);
    }
    bool SaveScreenshot(const std::string& pngPath) override;

  private:
    int width_;
    int height_;
    PictureSource pictures_;
    FontLibrary fonts_;
};

}  // namespace engine
