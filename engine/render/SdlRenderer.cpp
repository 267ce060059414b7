#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "engine/core/Debugger.h"
#include "engine/render/TurnPicture.h"

namespace engine {
namespace {

constexpr uint64_t kTextIdleFrames = 150;     // about 5 s at 30 frames a second
constexpr uint64_t kPictureIdleFrames = 900;  // about 30 s
// Pictures unseen for that long stay while together they hold no more than this.
constexpr std::size_t kIdlePictureBytes = 32u << 20;
// A raster of this many pixels costs a frame several milliseconds to make: one that grows in
// an animation is drawn from the raster it has, scaled up to twice, until it rests.
constexpr float kBigRaster = 512.f * 512.f;
// A raster at most this much (and 2 px) wider than asked serves a picture's first sight.
constexpr float kFirstSightSlack = 1.02f;
constexpr std::size_t kTextCacheLimit = 2000;
constexpr int kMaxRaster = 4096;
// Pictures turned in software from this many pixels on; small ones cost SDL little.
constexpr int kTurnArea = 128 * 128;
// Pictures first drawn from a stand-in from this many pixels on (with SetStandIns).
constexpr int kStandInArea = 384 * 384;

// SVGs are rasterised at the drawn width rounded up to a step of about 1/8 of it, so a
// scaling animation makes a handful of textures rather than one per frame.
int RasterWidth(float width) {
    const int w = std::clamp(static_cast<int>(std::ceil(width)), 1, kMaxRaster);
    // 300 lies under 512, so the step is 64 and the raster 320 wide; 210 gets step 32 and 224. The
    // lower bound of 4 keeps tiny widths from dividing by zero.
    const int step = std::max(4, static_cast<int>(std::bit_ceil(static_cast<unsigned>(w))) / 8);
    return std::min((w + step - 1) / step * step, kMaxRaster);
}

// A text whose size is animating is rendered at its size rounded up to a step of a quarter of
// an octave's top (8, 12, 16, 24, 32, 48 …) and drawn scaled down: a growing or shrinking
// label opens a couple of font sizes an octave rather than one per frame (each open size of a
// CJK face holds megabytes).
int TextStep(int size) {
    const int step = std::max(2, static_cast<int>(std::bit_ceil(static_cast<unsigned>(size))) / 4);
    return (size + step - 1) / step * step;
}

// Rasterise so that both drawn sides are covered; the other side is scaled down.
float WantedWidth(const PictureSource::Picture& picture, float drawnW, float drawnH) {
    const float scale = std::max(drawnW / picture.natural.w, drawnH / picture.natural.h);
    return picture.natural.w * scale * picture.rasterScale;
}

// PictureFor and Prepare both take the width in their `=` keys from here; if they rounded
// differently, a prepared raster would not be found by its first draw.
int ExactWidth(const PictureSource::Picture& picture, float drawnW, float drawnH) {
    return std::clamp(static_cast<int>(std::lround(WantedWidth(picture, drawnW, drawnH))), 1,
                      kMaxRaster);
}

SDL_RendererFlip Flip(bool x, bool y) {
    int flip = SDL_FLIP_NONE;
    if (x) flip |= SDL_FLIP_HORIZONTAL;
    if (y) flip |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flip);
}

}  // namespace

SdlRenderer::SdlRenderer(const std::string& assetsRoot)
    : picturesSource_(assetsRoot), fonts_(assetsRoot) {}

SdlRenderer::~SdlRenderer() {
    ClearCaches();
}

void SdlRenderer::Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    SDL_RendererInfo info;
    // Turning pictures here is only for SDL's software renderer; setting P38_NO_TURN, whatever its
    // value, leaves all turning to SDL.
    software_ = std::getenv("P38_NO_TURN") == nullptr && renderer_ &&
                SDL_GetRendererInfo(renderer_, &info) == 0 && std::string(info.name) == "software";
    // SDL starts with blending off for fills, so without this a half-transparent rectangle would
    // overwrite what lies under it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Has to run while the SDL renderer still exists: destroying that frees its textures, and the
// pointers held here would be stale. A second run finds empty maps and a null `kept_` and frees
// nothing. Prepared pictures go too.
void SdlRenderer::ClearCaches() {
    for (auto& [key, p] : pictures_)
        Free(p);
    for (auto& [key, t] : texts_)
        Free(t);
    pictures_.clear();
    texts_.clear();
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = nullptr;
    keptValid_ = false;
    keptKeys_.clear();
}

void SdlRenderer::BeginFrame(Color clear) {
    const bool fontArrived = fonts_.Generation() != fontGeneration_;
    if (fontArrived) {
        // A font arrived: every text is rendered again.
        fontGeneration_ = fonts_.Generation();
        for (auto& [key, t] : texts_)
            Free(t);
        texts_.clear();
    }
    if (fontArrived || sharpened_) {
        // No kept picture holds the old texts or a stand-in.
        sharpened_ = false;
        keptValid_ = false;
        keptKeys_.clear();
        lastCalls_.clear();
        calls_.clear();
    }
    RunClip(std::nullopt);
    lastCalls_.swap(calls_);
    calls_.clear();
    holding_ = keepUnchanged_ && renderer_ != nullptr && SDL_RenderTargetSupported(renderer_);
    if (!holding_) {
        lastCalls_.clear();
        keptValid_ = false;
        RunClear(clear);
        return;
    }
    Submit(ClearDraw{clear});
}

void SdlRenderer::EndFrame() {
    FlushHeld();
    RunClip(std::nullopt);
    Present();
    ++frame_;
    PrepareNext();  // one a frame: a scene that asks for many pays for them over its first frames
    madeStandIn_ = false;
    if (frame_ % 30 == 0 || texts_.size() > kTextCacheLimit) Evict();
}

void SdlRenderer::SetKeepUnchanged(bool on) {
    FlushHeld();
    keepUnchanged_ = on;
    if (!on) {
        keptValid_ = false;
        keptKeys_.clear();
    }
}

void SdlRenderer::FlushHeld() {
    if (holding_) Settle();
}

// Holds a call back while it equals last frame's at the same index. The first that differs settles
// the run before it, so drawing order is kept. Calls drawn at once are still recorded, for the
// next frame to compare with.
void SdlRenderer::Submit(DrawCall&& call) {
    if (holding_) {
        const std::size_t i = calls_.size();
        if (i < lastCalls_.size() && lastCalls_[i] == call) {
            calls_.push_back(std::move(call));
            return;
        }
        Settle();
    }
    Run(call);
    if (keepUnchanged_) calls_.push_back(std::move(call));
}

// The held calls equal last frame's first ones. The kept texture always holds a start of last
// frame's calls, so it holds a start of this frame's too when it is no longer than the held run.
void SdlRenderer::Settle() {
    holding_ = false;
    const std::size_t held = calls_.size();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (keptValid_ && (keptW_ != w || keptH_ != h)) keptValid_ = false;
    // With 10 calls kept and 14 held, calls 10 to 13 are added to the texture, which then stands
    // for 14. With only 7 held, the texture already contains draws that may have changed and is
    // given up below.
    if (keptValid_ && keptCount_ <= held) {
        if (keptCount_ < held && SwitchToKept(w, h)) {  // more stayed the same: keep it too
            // Switching target drops the clip, so the one in force after the last kept call is put
            // back before drawing goes on from there.
            RunClip(keptClip_);
            collectKeys_ = true;
            for (std::size_t i = keptCount_; i < held; ++i)
                Run(calls_[i]);
            collectKeys_ = false;
            // Taken before SwitchBack, which resets `clip_`.
            keptClip_ = clip_;
            keptCount_ = held;
            SwitchBack();
        } else if (keptCount_ < held) {  // the texture is gone: draw the rest over it
            CopyKept(w, h);
            ++framesFromKept_;
            RunClip(keptClip_);
            for (std::size_t i = keptCount_; i < held; ++i)
                Run(calls_[i]);
            keptValid_ = false;
            return;
        }
        // No clip is set at this point, so the copy covers the whole output. The calls that follow
        // need the clip the held ones ended with.
        CopyKept(w, h);
        ++framesFromKept_;
        RunClip(keptClip_);
        return;
    }
    keptValid_ = false;
    keptKeys_.clear();
    if (WorthKeeping(held, w, h) && SwitchToKept(w, h)) {
        collectKeys_ = true;
        for (std::size_t i = 0; i < held; ++i)
            Run(calls_[i]);
        collectKeys_ = false;
        keptClip_ = clip_;
        keptCount_ = held;
        keptValid_ = true;
        SwitchBack();
        CopyKept(w, h);
        RunClip(keptClip_);
        return;
    }
    keptKeys_.clear();
    for (std::size_t i = 0; i < held; ++i)
        Run(calls_[i]);
}

// Copying the kept texture in costs about as much as one opaque picture over the screen; a
// start that draws less than half the screen is cheaper to draw again.
bool SdlRenderer::WorthKeeping(std::size_t count, int w, int h) const {
    // Areas are simply added, whatever overlaps or lies off the screen: 1280 by 720 needs 460800
    // pixels, which one full background more than gives. Clears and clips count nothing.
    double area = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (const auto* d = std::get_if<ImageDraw>(&calls_[i])) area += d->dst.w * d->dst.h;
        if (const auto* d = std::get_if<RectDraw>(&calls_[i])) area += d->rect.w * d->rect.h;
        if (const auto* d = std::get_if<TextDraw>(&calls_[i])) area += d->box.w * d->box.h;
    }
    return area >= 0.5 * w * h;
}

bool SdlRenderer::SwitchToKept(int w, int h) {
    if (kept_ && (keptW_ != w || keptH_ != h)) {
        SDL_DestroyTexture(kept_);
        kept_ = nullptr;
    }
    if (kept_ == nullptr) {
        kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  std::max(w, 1), std::max(h, 1));
        if (kept_ == nullptr) {
            Debugger::Warn(std::string("Frames are drawn whole: no texture to keep them: ") +
                           SDL_GetError());
            // Failing once turns holding off for the frames after, so the attempt and the warning
            // are not repeated each frame.
            keepUnchanged_ = false;
            return false;
        }
        SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
        keptW_ = w;
        keptH_ = h;
    }
    frameTarget_ = SDL_GetRenderTarget(renderer_);
    SdlTarget(kept_);
    SdlClip(nullptr);  // a new target starts without a clip
    clip_.reset();
    clipEmpty_ = false;
    return true;
}

void SdlRenderer::SwitchBack() {
    SdlTarget(frameTarget_);
    SdlClip(nullptr);
    clip_.reset();
    clipEmpty_ = false;
}

void SdlRenderer::CopyKept(int w, int h) {
    const SDL_FRect all{0, 0, static_cast<float>(w), static_cast<float>(h)};
    SdlCopy(kept_, nullptr, all, 0, {0, 0}, SDL_FLIP_NONE, {}, SDL_BLENDMODE_NONE);
}

void SdlRenderer::Run(const DrawCall& call) {
    std::visit(
        [this](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, ClearDraw>) RunClear(c.color);
            if constexpr (std::is_same_v<T, ImageDraw>) RunImage(c);
            if constexpr (std::is_same_v<T, RectDraw>) RunRect(c.rect, c.color);
            if constexpr (std::is_same_v<T, TextDraw>) RunText(c);
            if constexpr (std::is_same_v<T, ClipDraw>) RunClip(c.rect);
        },
        call);
}

void SdlRenderer::RunClear(Color color) {
    SdlClear(color);
}

void SdlRenderer::SdlCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst,
                          double angle, const SDL_FPoint& centre, SDL_RendererFlip flip, Color mod,
                          SDL_BlendMode blend) {
    // The mods stay on a texture until changed, and one cached texture serves draws of different
    // tints, so they are set for each copy. `blend` is only logged; the mode SDL uses was set on
    // the texture when it was made.
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    SDL_RenderCopyExF(renderer_, texture, src, &dst, angle, &centre, flip);
    LogCopy(texture, src, dst, angle, centre, flip, mod, blend);
}

void SdlRenderer::LogCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst,
                          double angle, const SDL_FPoint& centre, SDL_RendererFlip flip, Color mod,
                          SDL_BlendMode blend) {
    if (log_) {
        SdlCall c;
        c.kind = SdlCall::Kind::Copy;
        c.texture = texture;
        c.wholeSource = src == nullptr;
        if (src) c.src = *src;
        c.dst = dst;
        c.angle = angle;
        c.centre = centre;
        c.flip = flip;
        c.color = {mod.r, mod.g, mod.b, mod.a};
        c.blend = blend;
        log_->push_back(c);
    }
}

void SdlRenderer::SdlFill(const SDL_FRect& rect, Color color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &rect);
    if (log_) {
        SdlCall c;
        c.kind = SdlCall::Kind::Fill;
        c.dst = rect;
        c.color = {color.r, color.g, color.b, color.a};
        log_->push_back(c);
    }
}

void SdlRenderer::SdlClip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer_, clip);
    if (log_) {
        SdlCall c;
        c.kind = SdlCall::Kind::Clip;
        c.clipped = clip != nullptr;
        if (clip) c.clip = *clip;
        log_->push_back(c);
    }
}

void SdlRenderer::SdlClear(Color color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
    if (log_) {
        SdlCall c;
        c.kind = SdlCall::Kind::Clear;
        c.color = {color.r, color.g, color.b, color.a};
        log_->push_back(c);
    }
}

void SdlRenderer::SdlTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(renderer_, target);
    if (log_) {
        SdlCall c;
        c.kind = SdlCall::Kind::Target;
        c.texture = target;
        log_->push_back(c);
    }
}

void SdlRenderer::Evict() {
    if (keptValid_) {
        for (const auto& [text, key] : keptKeys_) {
            if (text) {
                if (auto it = texts_.find(key); it != texts_.end()) it->second.lastUsed = frame_;
            } else if (auto it = pictures_.find(key); it != pictures_.end()) {
                it->second.lastUsed = frame_;
            }
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextIdleFrames || texts_.size() > kTextCacheLimit) {
            Free(it->second);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(exactAsked_, [this](const auto& entry) { return entry.second + 2 < frame_; });
    std::erase_if(textSizes_,
                  [this](const auto& entry) { return entry.second.frame + 2 < frame_; });
    // Pictures unseen for a while go, the longest unseen first, while together they hold more
    // than the budget.
    std::vector<std::pair<uint64_t, std::string>> idle;
    std::size_t idleBytes = 0;
    for (const auto& [key, p] : pictures_) {
        if (p.prepared || frame_ - p.lastUsed <= kPictureIdleFrames) continue;
        idle.emplace_back(p.lastUsed, key);
        idleBytes += PictureBytes(p);
    }
    std::sort(idle.begin(), idle.end());
    for (const auto& [lastUsed, key] : idle) {
        if (idleBytes <= kIdlePictureBytes) break;
        auto it = pictures_.find(key);
        idleBytes -= PictureBytes(it->second);
        Free(it->second);
        pictures_.erase(it);
    }
}

std::size_t SdlRenderer::PictureBytes(const PictureTexture& p) {
    std::size_t bytes = static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h) * 4;
    if (p.turn.padded) bytes *= 3;  // its turned pixels and their texture besides
    return bytes;
}

void SdlRenderer::Free(TurnSlot& slot) {
    if (slot.turned) SDL_DestroyTexture(slot.turned);
    if (slot.padded) SDL_FreeSurface(slot.padded);
    slot = {};
}

void SdlRenderer::Free(PictureTexture& p) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    Free(p.turn);
    p = {};
}

void SdlRenderer::Free(TextTexture& t) {
    if (t.fill) SDL_DestroyTexture(t.fill);
    if (t.outline) SDL_DestroyTexture(t.outline);
    Free(t.fillTurn);
    Free(t.outlineTurn);
    t = {};
}

// Takes over the surface and frees it whether or not a texture comes of it. A null surface gives a
// null texture, which callers test before drawing.
SDL_Texture* SdlRenderer::ToTexture(SDL_Surface* surface) {
    if (surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        Debugger::LogError(std::string("Texture cannot be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void SdlRenderer::Rasterise(PictureTexture& entry, const PictureSource::Picture& picture,
                            int width) {
    entry.texture = ToTexture(picturesSource_.Load(picture, width));
    if (entry.texture) SDL_QueryTexture(entry.texture, nullptr, nullptr, &entry.w, &entry.h);
}

SdlRenderer::PictureTexture* SdlRenderer::PictureFor(const std::string& path,
                                                     const PictureSource::Picture& picture,
                                                     float drawnW, float drawnH) {
    int width = 0;
    std::string key = path;
    if (picture.svg) {
        const float wanted = WantedWidth(picture, drawnW, drawnH);
        // A picture drawn at the same size as in the last frame, or not drawn lately at all
        // (a single screenshot), gets a raster of exactly that size, pixel for pixel; one whose
        // size is animating uses the rounded-up steps.
        const int exact = ExactWidth(picture, drawnW, drawnH);
        std::string exactKey = key + '=' + std::to_string(exact);
        const auto [asked, fresh] = exactAsked_.try_emplace(exactKey, frame_);
        const bool steady = !fresh && asked->second + 1 == frame_;
        asked->second = frame_;
        const auto [drawn, unseen] = exactAsked_.try_emplace(key, frame_);
        const bool firstSight = unseen || drawn->second + 2 < frame_;
        drawn->second = frame_;
        const std::string* near = nullptr;
        if (firstSight && !steady && !pictures_.count(exactKey)) {
            // A prepared raster a hair wider (a label that first shows a frame into its
            // shrinking, on a slow device) serves its first sight rather than a new one.
            near = RasterFrom(path, wanted, false);
            if (near && pictures_.at(*near).w > wanted * kFirstSightSlack + 2) near = nullptr;
        }
        if (near) {
            key = *near;
        } else if (steady || firstSight || pictures_.count(exactKey)) {
            width = exact;
            key = std::move(exactKey);
            const float height = exact * picture.natural.h / picture.natural.w;
            if (standIns_ && exact * height >= kStandInArea && !pictures_.count(key))
                return StandInFor(path, picture, exact, {drawnW, drawnH});
        } else if (const std::string* moving = RasterFrom(
                       path, wanted,
                       wanted * wanted * picture.natural.h / picture.natural.w >= kBigRaster)) {
            // A size in motion is drawn from a raster it already has, scaled down a little
            // (a big one up a little), rather than costing a new raster now.
            key = *moving;
        } else {
            width = RasterWidth(wanted);
            key += '@' + std::to_string(width);
        }
    }
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
        it = pictures_.emplace(std::move(key), PictureTexture{}).first;
        Rasterise(it->second, picture, width);
    }
    it->second.lastUsed = frame_;
    if (collectKeys_) keptKeys_.emplace_back(false, it->first);
    return &it->second;
}

SdlRenderer::PictureTexture* SdlRenderer::StandInFor(const std::string& path,
                                                     const PictureSource::Picture& picture,
                                                     int width, SizeF drawn) {
    auto [it, added] = pictures_.try_emplace(path + '~' + std::to_string(width));
    if (added) {
        Rasterise(it->second, picture, std::max(1, width / 2));
        toPrepare_.push_back({path, drawn, {}, {}, true});
        madeStandIn_ = true;
    }
    it->second.lastUsed = frame_;
    if (collectKeys_) keptKeys_.emplace_back(false, it->first);
    return &it->second;
}

void SdlRenderer::Sharpen(const std::string& path, SizeF drawn) {
    const PictureSource::Picture* picture = picturesSource_.Find(path);
    if (picture == nullptr) return;
    const int width = ExactWidth(*picture, drawn.w, drawn.h);
    const auto standIn = pictures_.find(path + '~' + std::to_string(width));
    if (standIn == pictures_.end()) return;
    // In the frame just drawn, or in the kept texture it was copied from.
    const bool shown =
        standIn->second.lastUsed + 1 >= frame_ ||
        (keptValid_ && std::find(keptKeys_.begin(), keptKeys_.end(),
                                 std::pair{false, standIn->first}) != keptKeys_.end());
    Free(standIn->second);
    pictures_.erase(standIn);
    sharpened_ = true;
    if (!shown) return;  // the scene has moved on: its next first draw makes its own
    auto [it, added] = pictures_.try_emplace(path + '=' + std::to_string(width));
    if (added) {
        Rasterise(it->second, *picture, width);
    }
    it->second.lastUsed = frame_;
}

const std::string* SdlRenderer::RasterFrom(const std::string& path, float wanted,
                                           bool smallerToo) const {
    const std::string* larger = nullptr;
    const std::string* smaller = nullptr;
    int largerW = 0, smallerW = 0;
    for (const auto& [key, entry] : pictures_) {
        if (entry.texture == nullptr || key.size() <= path.size() ||
            key.compare(0, path.size(), path) != 0 ||
            (key[path.size()] != '=' && key[path.size()] != '@'))
            continue;
        if (entry.w >= wanted && entry.w <= 2 * wanted && (!larger || entry.w < largerW)) {
            larger = &key;
            largerW = entry.w;
        } else if (entry.w < wanted && 2 * entry.w >= wanted && (!smaller || entry.w > smallerW)) {
            smaller = &key;
            smallerW = entry.w;
        }
    }
    return larger ? larger : smallerToo ? smaller : nullptr;
}

void SdlRenderer::Prepare(const std::string& path, SizeF drawn) {
    toPrepare_.push_back({path, drawn, {}, {}});
}

void SdlRenderer::PrepareText(const TextStyle& style, const std::string& sample) {
    toPrepare_.push_back({{}, {}, style, sample});
}

void SdlRenderer::PrepareNext() {
    // A frame that made stand-ins (a scene's first) has paid its share.
    if (toPrepare_.empty() || madeStandIn_) return;
    const ToPrepare next = std::move(toPrepare_.front());
    toPrepare_.pop_front();
    if (next.path.empty())
        fonts_.Keep(next.style, next.sample);
    else if (next.sharpen)
        Sharpen(next.path, next.drawn);
    else
        PreparePicture(next.path, next.drawn);
}

void SdlRenderer::PreparePicture(const std::string& path, SizeF drawn) {
    if (renderer_ == nullptr || drawn.w <= 0 || drawn.h <= 0) return;
    const PictureSource::Picture* picture = picturesSource_.Find(path);
    if (picture == nullptr) return;
    // The key and raster a first draw at this size asks for (see PictureFor).
    int width = 0;
    std::string key = path;
    if (picture->svg) {
        width = ExactWidth(*picture, drawn.w, drawn.h);
        key += '=' + std::to_string(width);
    }
    auto [it, added] = pictures_.try_emplace(std::move(key));
    if (added) {
        Rasterise(it->second, *picture, width);
    }
    it->second.prepared = true;
    it->second.lastUsed = frame_;
}

void SdlRenderer::DrawImage(const ImageDraw& draw) {
    Submit(draw);
}

void SdlRenderer::DrawRect(const RectF& rect, Color color) {
    Submit(RectDraw{rect, color});
}

void SdlRenderer::DrawText(const TextDraw& draw) {
    Submit(draw);
}

void SdlRenderer::SetClip(std::optional<RectF> rect) {
    Submit(ClipDraw{rect});
}

void SdlRenderer::RunImage(const ImageDraw& draw) {
    if (clipEmpty_ || draw.dst.w <= 0 || draw.dst.h <= 0 || draw.tint.a == 0) return;
    const PictureSource::Picture* picture = picturesSource_.Find(draw.path);
    if (picture == nullptr) return;
    // Drawn before its turn to be prepared came: prepared now, as asked, unless the frame is
    // making stand-ins (a scene's first: the dialogs a scene prepares share pictures with it).
    for (auto it = toPrepare_.begin(); it != toPrepare_.end();)
        if (it->path == draw.path && !it->sharpen && !madeStandIn_) {
            PreparePicture(it->path, it->drawn);
            it = toPrepare_.erase(it);
        } else {
            ++it;
        }
    const float uvW = std::clamp(draw.uv.w, 0.f, 1.f);
    const float uvH = std::clamp(draw.uv.h, 0.f, 1.f);
    if (uvW <= 0 || uvH <= 0) return;
    // The whole picture's drawn size: `dst` shows only the uv part of it.
    PictureTexture* tex = PictureFor(draw.path, *picture, draw.dst.w / uvW, draw.dst.h / uvH);
    if (tex->texture == nullptr) return;

    const SDL_Rect src{static_cast<int>(std::lround(draw.uv.x * tex->w)),
                       static_cast<int>(std::lround(draw.uv.y * tex->h)),
                       std::max(1, static_cast<int>(std::lround(uvW * tex->w))),
                       std::max(1, static_cast<int>(std::lround(uvH * tex->h)))};
    SDL_FRect dst{draw.dst.x, draw.dst.y, draw.dst.w, draw.dst.h};
    // Whole pixels keep edges crisp when nothing turns the picture.
    if (draw.rotationDeg == 0) {
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
    }
    const SDL_FPoint centre{draw.pivot.x * draw.dst.w, draw.pivot.y * draw.dst.h};
    const bool whole = src.x == 0 && src.y == 0 && src.w == tex->w && src.h == tex->h;
    if (draw.rotationDeg != 0 && whole && !draw.flipX && !draw.flipY &&
        std::fabs(dst.w - tex->w) < 1 && std::fabs(dst.h - tex->h) < 1) {
        // Turned at its own size: big ones (the wheel) are turned here, then copied unturned.
        const int width = tex->w;
        TurnedCopy(
            tex->texture, tex->turn, [&] { return picturesSource_.Load(*picture, width); }, tex->w,
            tex->h, dst, centre, draw.rotationDeg, draw.tint, tex->w * tex->h >= kTurnArea);
        return;
    }
    SdlCopy(tex->texture, &src, dst, draw.rotationDeg, centre, Flip(draw.flipX, draw.flipY),
            draw.tint, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::TurnedCopy(SDL_Texture* texture, TurnSlot& slot,
                             const std::function<SDL_Surface*()>& pixels, int w, int h,
                             const SDL_FRect& dst, const SDL_FPoint& centre, double angleDeg,
                             Color tint, bool worthIt) {
    const bool square = std::fmod(std::fabs(angleDeg), 90.0) == 0;  // SDL turns those cheaply
    // TurnCopy comes last in the test because it draws: once it returns true the picture is done,
    // and false leaves it to SDL below.
    if (software_ && ownTurns_ && worthIt && !square &&
        TurnCopy(slot, pixels, w, h, dst, centre, angleDeg, tint)) {
        // The copy SDL alone would have made is logged without being made; TurnCopy has logged the
        // real one, if any of it shows.
        LogCopy(texture, nullptr, dst, angleDeg, centre, SDL_FLIP_NONE, tint, SDL_BLENDMODE_BLEND);
        if (log_) log_->back().sdlAlone = true;
        return;
    }
    SdlCopy(texture, nullptr, dst, angleDeg, centre, SDL_FLIP_NONE, tint, SDL_BLENDMODE_BLEND);
}

bool SdlRenderer::TurnCopy(TurnSlot& slot, const std::function<SDL_Surface*()>& pixels, int w,
                           int h, const SDL_FRect& dst, const SDL_FPoint& centre, double angleDeg,
                           Color tint) {
    if (slot.failed) return false;
    if (slot.padded == nullptr) {
        if (SDL_Surface* made = pixels()) {
            if (made->w == w && made->h == h) slot.padded = PaddedCopy(made);
            SDL_FreeSurface(made);
        }
        // However it is turned, a rectangle's bounds are no longer than its diagonal: 300 by 400
        // needs 500, and the square gets 504 to leave spare room. One texture thus serves any
        // angle.
        const int side = static_cast<int>(std::ceil(std::hypot(w, h))) + 4;
        if (slot.padded)
            slot.turned = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, side, side);
        // Reached without pixels or without a texture; the flag stops further tries, so this
        // slot's turns go to SDL from now on.
        if (slot.turned == nullptr) {
            slot.failed = true;
            return false;
        }
        SDL_SetTextureBlendMode(slot.turned, SDL_BLENDMODE_BLEND);
    }
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // Only pixels inside the output and the clip are turned. The clip is rounded outwards as in
    // RunClip: x 10.4 and width 20 give 10 to 31.
    SDL_Rect bounds{0, 0, outW, outH};
    if (clip_) {
        const int x0 = std::max(0, static_cast<int>(std::floor(clip_->x)));
        const int y0 = std::max(0, static_cast<int>(std::floor(clip_->y)));
        const int x1 = std::min(outW, static_cast<int>(std::ceil(clip_->x + clip_->w)));
        const int y1 = std::min(outH, static_cast<int>(std::ceil(clip_->y + clip_->h)));
        bounds = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    const TurnBox box = TurnedBounds(dst, centre, angleDeg, bounds);
    if (box.w <= 0 || box.h <= 0) return true;  // nothing of it shows
    // SDL reads the texture when it draws its queue: a second turn in one frame waits for it.
    if (slot.frame == frame_) SDL_RenderFlush(renderer_);
    slot.frame = frame_;
    const SDL_Rect part{0, 0, box.w, box.h};
    void* out = nullptr;
    int pitch = 0;
    // A failed lock is not remembered: SDL turns the picture this time, and the next draw tries
    // again.
    if (SDL_LockTexture(slot.turned, &part, &out, &pitch) != 0) return false;
    TurnPicture(slot.padded, dst, centre, angleDeg, box, static_cast<uint32_t*>(out), pitch / 4);
    SDL_UnlockTexture(slot.turned);
    SDL_SetTextureColorMod(slot.turned, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(slot.turned, tint.a);
    const SDL_Rect to{box.x, box.y, box.w, box.h};
    SDL_RenderCopy(renderer_, slot.turned, &part, &to);
    if (log_) {
        const SDL_FRect toF{static_cast<float>(box.x), static_cast<float>(box.y),
                            static_cast<float>(box.w), static_cast<float>(box.h)};
        LogCopy(slot.turned, &part, toF, 0, {0, 0}, SDL_FLIP_NONE, tint, SDL_BLENDMODE_BLEND);
        log_->back().turnedHere = true;
    }
    return true;
}

void SdlRenderer::RunRect(const RectF& rect, Color color) {
    if (clipEmpty_ || rect.w <= 0 || rect.h <= 0 || color.a == 0) return;
    SdlFill({rect.x, rect.y, rect.w, rect.h}, color);
}

SdlRenderer::TextTexture* SdlRenderer::TextFor(const TextDraw& draw, int wrapWidth, float& scale) {
    TextStyle s = draw.style;
    std::string key;
    key.reserve(draw.text.size() + s.font.size() + 48);
    key += s.font;
    // Colours are not part of the key: texts are rendered white and coloured as they are drawn,
    // so colour animations and pressed tints reuse one texture.
    key += std::string(wrapWidth > 0 ? "|w|" : "|l|") + std::to_string(static_cast<int>(s.align));
    if (s.outline) key += "|o";
    key += '|';
    key += draw.text;
    // The same text at the same size as in the last frame, or not drawn lately (a single
    // screenshot), is rendered at exactly its size; one whose size is animating (a label
    // scaled by a tween) is drawn from the stepped size, scaled, wrapped at its box's width
    // scaled alike.
    scale = 1;
    const auto [seen, fresh] = textSizes_.try_emplace(key, TextSeen{s.size, frame_});
    const bool steady = fresh || seen->second.frame + 2 < frame_ || seen->second.size == s.size;
    seen->second = {s.size, frame_};
    if (!steady && draw.rotationDeg == 0) {  // turned texts are turned exact
        const int stepped = TextStep(s.size);
        scale = static_cast<float>(s.size) / static_cast<float>(stepped);
        if (s.outline)
            s.outlineWidth = std::max(
                1, static_cast<int>(std::lround(static_cast<float>(s.outlineWidth) / scale)));
        s.size = stepped;
        if (wrapWidth > 0)
            wrapWidth =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(wrapWidth) / scale)));
    }
    key += '|' + std::to_string(s.size) + '|' + std::to_string(wrapWidth);
    if (s.outline) key += "|o" + std::to_string(s.outlineWidth);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextTexture entry;
        entry.fill = ToTexture(fonts_.Render(draw.text, s, wrapWidth, false));
        if (entry.fill) SDL_QueryTexture(entry.fill, nullptr, nullptr, &entry.w, &entry.h);
        if (entry.fill && s.outline) {
            entry.outline = ToTexture(fonts_.Render(draw.text, s, wrapWidth, true));
            if (entry.outline) {
                SDL_QueryTexture(entry.outline, nullptr, nullptr, &entry.ow, &entry.oh);
            }
        }
        it = texts_.emplace(std::move(key), entry).first;
    }
    it->second.lastUsed = frame_;
    if (collectKeys_) keptKeys_.emplace_back(true, it->first);
    return &it->second;
}

void SdlRenderer::RunText(const TextDraw& draw) {
    if (clipEmpty_ || draw.text.empty() || draw.style.color.a == 0) return;
    const int wrapWidth =
        draw.style.wrap ? std::max(1, static_cast<int>(std::lround(draw.box.w))) : 0;
    float scale = 1;
    TextTexture* tex = TextFor(draw, wrapWidth, scale);
    if (tex->fill == nullptr) return;
    const float w = static_cast<float>(tex->w) * scale, h = static_cast<float>(tex->h) * scale;
    const float ow = static_cast<float>(tex->ow) * scale, oh = static_cast<float>(tex->oh) * scale;

    const RectF& box = draw.box;
    float x = box.x;
    if (draw.style.align == TextAlign::Center) x += (box.w - w) / 2;
    if (draw.style.align == TextAlign::Right) x += box.w - w;
    float y = box.y;
    if (draw.style.valign == TextVAlign::Middle) y += (box.h - h) / 2;
    if (draw.style.valign == TextVAlign::Bottom) y += box.h - h;
    // Whole pixels keep glyphs crisp when nothing rotates them.
    if (draw.rotationDeg == 0) {
        x = std::round(x);
        y = std::round(y);
    }
    const SDL_FPoint pivot{box.x + draw.pivot.x * box.w, box.y + draw.pivot.y * box.h};
    const Uint8 alpha = draw.style.color.a;

    if (tex->outline) {
        const float ox = x - (ow - w) / 2.f;
        const float oy = y - (oh - h) / 2.f;
        const SDL_FRect dst{ox, oy, ow, oh};
        const SDL_FPoint centre{pivot.x - ox, pivot.y - oy};
        Color o = *draw.style.outline;
        o.a = static_cast<uint8_t>(o.a * alpha / 255);
        if (draw.rotationDeg != 0) {
            TurnedCopy(
                tex->outline, tex->outlineTurn,
                [&] { return fonts_.Render(draw.text, draw.style, wrapWidth, true); }, tex->ow,
                tex->oh, dst, centre, draw.rotationDeg, o, true);
        } else {
            SdlCopy(tex->outline, nullptr, dst, 0, centre, SDL_FLIP_NONE, o, SDL_BLENDMODE_BLEND);
        }
    }
    const SDL_FRect dst{x, y, w, h};
    const SDL_FPoint centre{pivot.x - x, pivot.y - y};
    if (draw.rotationDeg != 0) {
        // Turned labels (the wheel's numbers) cost SDL a surface each; turned here they do not.
        TurnedCopy(
            tex->fill, tex->fillTurn,
            [&] { return fonts_.Render(draw.text, draw.style, wrapWidth, false); }, tex->w, tex->h,
            dst, centre, draw.rotationDeg, draw.style.color, true);
        return;
    }
    SdlCopy(tex->fill, nullptr, dst, 0, centre, SDL_FLIP_NONE, draw.style.color,
            SDL_BLENDMODE_BLEND);
}

void SdlRenderer::RunClip(const std::optional<RectF>& rect) {
    clip_ = rect;
    if (!rect) {
        clipEmpty_ = false;
        SdlClip(nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(rect->x));
    const int y0 = static_cast<int>(std::floor(rect->y));
    const int x1 = static_cast<int>(std::ceil(rect->x + rect->w));
    const int y1 = static_cast<int>(std::ceil(rect->y + rect->h));
    // SDL takes an empty clip as "no clip"; an empty scroll view shows nothing instead.
    clipEmpty_ = rect->w <= 0 || rect->h <= 0;
    // SDL keeps its earlier clip; RunImage, RunRect and RunText test `clipEmpty_` and draw nothing
    // until the clip changes.
    if (clipEmpty_) return;
    const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    SdlClip(&clip);
}

SizeF SdlRenderer::ImageSize(const std::string& path) {
    return picturesSource_.NaturalSize(path);
}

// Rounds the wrap width as RunText does, so a text measured at its box width is wrapped to the
// same width when drawn.
SizeF SdlRenderer::MeasureText(const std::string& text, const TextStyle& style, float wrapWidth) {
    return fonts_.Measure(
        text, style, wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(wrapWidth))) : 0);
}

}  // namespace engine
