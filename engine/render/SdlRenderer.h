#pragma once
// Drawing over an SDL_Renderer, shared by the window and offscreen backends: picture
// textures cached per (picture, rasterised size), text textures cached per (string, font,
// size, outline width, wrap; coloured as drawn), both dropped again when they have not been drawn
// for a while so memory stays flat over long sessions.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/FontLibrary.h"
#include "engine/render/PictureSource.h"
#include "engine/render/Renderer.h"

namespace engine {

class SdlRenderer : public Renderer {
  public:
    ~SdlRenderer() override;

    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void DrawImage(const ImageDraw& draw) override;
    void DrawRect(const RectF& rect, Color color) override;
    void DrawText(const TextDraw& draw) override;
    void SetClip(std::optional<RectF> rect) override;
    SizeF ImageSize(const std::string& path) override;
    SizeF MeasureText(const std::string& text, const TextStyle& style,
                      float wrapWidth = 0) override;

    // Cached textures, for tests and the frame benchmark.
    std::size_t CachedPictureCount() const { return pictures_.size(); }
    std::size_t CachedTextCount() const { return texts_.size(); }

  protected:
    explicit SdlRenderer(const std::string& assetsRoot);
    // The backend hands over its renderer once it has made it (and before any draw).
    void Attach(SDL_Renderer* renderer);
    SDL_Renderer* renderer() const { return renderer_; }
    // Shows the finished frame (window: present).
    virtual void Present() = 0;
    // Drops every cached texture (before the renderer goes away).
    void ClearCaches();

  private:
    struct PictureTexture {
        SDL_Texture* texture = nullptr;  // null: the picture failed to rasterise
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    struct TextTexture {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int w = 0, h = 0;    // the fill's size
        int ow = 0, oh = 0;  // the outline's size
        uint64_t lastUsed = 0;
    };

    PictureTexture* PictureFor(const std::string& path, const PictureSource::Picture& picture,
                               float drawnW, float drawnH);
    TextTexture* TextFor(const TextDraw& draw, int wrapWidth);
    SDL_Texture* ToTexture(SDL_Surface* surface);
    void Evict();

    SDL_Renderer* renderer_ = nullptr;
    PictureSource picturesSource_;
    FontLibrary fonts_;
    std::unordered_map<std::string, PictureTexture> pictures_;
    std::unordered_map<std::string, TextTexture> texts_;
    // The frame each picture, and each exact size of it, was last asked for (to tell steady
    // pictures from animating ones).
    std::unordered_map<std::string, uint64_t> exactAsked_;
    uint64_t frame_ = 0;
    bool clipEmpty_ = false;
};

}  // namespace engine
