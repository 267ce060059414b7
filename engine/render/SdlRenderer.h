#pragma once
// Drawing over an SDL_Renderer, shared by the window and offscreen backends: picture
// textures cached per (picture, rasterised size), text textures cached per (string, font,
// size, outline width, wrap; coloured as drawn), both dropped again when they have not been drawn
// for a while so memory stays flat over long sessions (pictures only once those unseen for a
// while hold more than a budget: a dialog opened again finds its pictures made).
//
// The unchanged start of a frame is kept in a texture (where SDL has render targets): the
// frame's calls are held back while they equal last frame's, in order. At the first call that
// differs (or the frame's end) the held calls are either copied in from the kept texture, when
// it holds exactly them (a table under a turning wheel), or drawn into it again and then
// copied in. Either way the picture is the same, pixel for pixel, as drawing every call; the
// cost of a frame is then mostly what changed since the last one.
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/DrawCall.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PictureSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlCall.h"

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
    std::string DrawnText(const std::string& text, const TextStyle& style) override {
        return fonts_.Drawn(text, style);
    }
    // Prepares are queued and made one a frame, at the end of the frames after the one that
    // asked (a picture drawn before its turn is made at its draw).
    void Prepare(const std::string& path, SizeF drawn) override;
    void PrepareText(const TextStyle& style, const std::string& sample) override;
    bool Preparing() const { return !toPrepare_.empty(); }

    // Cached textures, for tests and the frame benchmark.
    std::size_t CachedPictureCount() const { return pictures_.size(); }
    std::size_t CachedTextCount() const { return texts_.size(); }

    // Keeping the unchanged start of the frame (on by default); off draws every call.
    void SetKeepUnchanged(bool on);
    // Turning big pictures and turned labels here (see TurnPicture.h; on by default with SDL's
    // software renderer, which has nothing else); off leaves every turn to SDL.
    void SetOwnTurns(bool on) { ownTurns_ = on; }
    // A big picture seen for the first time is drawn at once from a raster of half its size
    // (a quarter of the cost) and sharpened in a later frame, one a frame like the prepares:
    // a scene's first frame (the game's first screen) then costs a fraction of its rasters.
    // Off by default (every frame may be a screenshot); a window on screen turns it on.
    void SetStandIns(bool on) { standIns_ = on; }
    // Frames whose start was copied from the kept texture, and how many calls it holds now.
    uint64_t FramesFromKept() const { return framesFromKept_; }
    std::size_t KeptCalls() const { return keptValid_ ? keptCount_ : 0; }
    // Appends every SDL drawing call made from now on to `log` (null: stop), with the SDL
    // renderer they went to: the frame benchmark replays them into bare SDL.
    void LogSdlCalls(std::vector<SdlCall>* log) { log_ = log; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

  protected:
    explicit SdlRenderer(const std::string& assetsRoot);
    // The backend hands over its renderer once it has made it (and before any draw).
    void Attach(SDL_Renderer* renderer);
    SDL_Renderer* renderer() const { return renderer_; }
    // Shows the finished frame (window: present).
    virtual void Present() = 0;
    // Drops every cached texture (before the renderer goes away).
    void ClearCaches();
    // Draws the calls held back so far (a screenshot in the middle of a frame).
    void FlushHeld();

  private:
    // A texture turned in software (see TurnPicture.h): its pixels, and the turned ones.
    struct TurnSlot {
        SDL_Surface* padded = nullptr;
        SDL_Texture* turned = nullptr;
        uint64_t frame = UINT64_MAX;  // the frame it was last turned in
        bool failed = false;
    };
    struct PictureTexture {
        SDL_Texture* texture = nullptr;  // null: the picture failed to rasterise
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
        bool prepared = false;  // asked for ahead of use: never evicted
        TurnSlot turn;
    };
    struct TextTexture {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int w = 0, h = 0;    // the fill's size
        int ow = 0, oh = 0;  // the outline's size
        uint64_t lastUsed = 0;
        TurnSlot fillTurn, outlineTurn;
    };

    // A raster of `path` already made, at least `wanted` wide and at most twice that, the
    // narrowest such; else, when `smallerToo`, the widest at least half as wide; null when
    // there is none.
    const std::string* RasterFrom(const std::string& path, float wanted, bool smallerToo) const;
    PictureTexture* PictureFor(const std::string& path, const PictureSource::Picture& picture,
                               float drawnW, float drawnH);
    // `entry` made from the picture's raster `width` pixels wide (a PNG: as it is).
    void Rasterise(PictureTexture& entry, const PictureSource::Picture& picture, int width);
    // The stand-in for the exact raster `width` wide of a picture drawn at `drawn`, made (and
    // its sharpening queued) when first asked for.
    PictureTexture* StandInFor(const std::string& path, const PictureSource::Picture& picture,
                               int width, SizeF drawn);
    // The exact raster in place of the stand-in, when the picture is still drawn.
    void Sharpen(const std::string& path, SizeF drawn);
    // The texture `draw` is drawn from, and the scale it is drawn at (below 1 while the
    // text's size animates).
    TextTexture* TextFor(const TextDraw& draw, int wrapWidth, float& scale);
    void PrepareNext();
    void PreparePicture(const std::string& path, SizeF drawn);
    SDL_Texture* ToTexture(SDL_Surface* surface);
    void Evict();
    static void Free(PictureTexture& p);
    // About what a cached picture holds, in bytes.
    static std::size_t PictureBytes(const PictureTexture& p);
    static void Free(TextTexture& t);
    static void Free(TurnSlot& slot);
    // Draws the texture turned in software: `pixels` makes its w x h pixels the first time.
    // False when that cannot be done (SDL turns it then).
    bool TurnCopy(TurnSlot& slot, const std::function<SDL_Surface*()>& pixels, int w, int h,
                  const SDL_FRect& dst, const SDL_FPoint& centre, double angleDeg, Color tint);
    // A turned copy of `texture` (the whole of it, w x h, drawn at that size), in software
    // where that pays, else by SDL.
    void TurnedCopy(SDL_Texture* texture, TurnSlot& slot,
                    const std::function<SDL_Surface*()>& pixels, int w, int h, const SDL_FRect& dst,
                    const SDL_FPoint& centre, double angleDeg, Color tint, bool worthIt);

    // Holding back and keeping (see the top of this file).
    void Submit(DrawCall&& call);
    void Settle();
    bool WorthKeeping(std::size_t count, int w, int h) const;
    bool SwitchToKept(int w, int h);
    void SwitchBack();
    void CopyKept(int w, int h);
    void Run(const DrawCall& call);
    void RunImage(const ImageDraw& draw);
    void RunRect(const RectF& rect, Color color);
    void RunText(const TextDraw& draw);
    void RunClip(const std::optional<RectF>& rect);
    void RunClear(Color color);

    // The SDL calls themselves (logged for the frame benchmark).
    void SdlCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, double angle,
                 const SDL_FPoint& centre, SDL_RendererFlip flip, Color mod, SDL_BlendMode blend);
    void LogCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, double angle,
                 const SDL_FPoint& centre, SDL_RendererFlip flip, Color mod, SDL_BlendMode blend);
    void SdlFill(const SDL_FRect& rect, Color color);
    void SdlClip(const SDL_Rect* clip);
    void SdlClear(Color color);
    void SdlTarget(SDL_Texture* target);

    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;  // SDL's software renderer: big turned pictures are turned here
    bool ownTurns_ = true;
    PictureSource picturesSource_;
    FontLibrary fonts_;
    // Prepares still to make: a picture (path, drawn) or a text style (path empty).
    struct ToPrepare {
        std::string path;
        SizeF drawn;
        TextStyle style;
        std::string sample;
        bool sharpen = false;  // a stand-in's exact raster
    };
    bool standIns_ = false;
    bool madeStandIn_ = false;  // in this frame: it makes no prepare then
    bool sharpened_ = false;    // since the last frame: the kept texture shows the stand-in
    std::deque<ToPrepare> toPrepare_;
    uint64_t fontGeneration_ = 0;
    std::unordered_map<std::string, PictureTexture> pictures_;
    std::unordered_map<std::string, TextTexture> texts_;
    // The frame each picture, and each exact size of it, was last asked for (to tell steady
    // pictures from animating ones).
    std::unordered_map<std::string, uint64_t> exactAsked_;
    // The size each text (by font, wrap, alignment, outline and string) was last drawn at.
    struct TextSeen {
        int size = 0;
        uint64_t frame = 0;
    };
    std::unordered_map<std::string, TextSeen> textSizes_;
    uint64_t frame_ = 0;
    bool clipEmpty_ = false;
    std::optional<RectF> clip_;  // the clip as last run

    bool keepUnchanged_ = true;
    bool holding_ = false;             // this frame's calls still equal last frame's
    std::vector<DrawCall> calls_;      // this frame's calls so far
    std::vector<DrawCall> lastCalls_;  // last frame's
    SDL_Texture* kept_ = nullptr;      // the picture of the first keptCount_ calls
    int keptW_ = 0, keptH_ = 0;
    bool keptValid_ = false;
    std::size_t keptCount_ = 0;
    std::optional<RectF> keptClip_;       // the clip those calls leave set
    SDL_Texture* frameTarget_ = nullptr;  // the frame's own target while drawing into kept_
    bool collectKeys_ = false;
    // The cached textures the kept calls use (text or picture, key): kept alive while kept_ is.
    std::vector<std::pair<bool, std::string>> keptKeys_;
    uint64_t framesFromKept_ = 0;
    std::vector<SdlCall>* log_ = nullptr;
};

}  // namespace engine
