#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/core/Debugger.h"

namespace engine {
namespace {

constexpr uint64_t kTextIdleFrames = 150;     // about 5 s at 30 frames a second
constexpr uint64_t kPictureIdleFrames = 900;  // about 30 s
constexpr std::size_t kTextCacheLimit = 2000;
constexpr int kMaxRaster = 4096;

// SVGs are rasterised at the drawn width rounded up to a step of about 1/8 of it, so a
// scaling animation makes a handful of textures rather than one per frame.
int RasterWidth(float width) {
    const int w = std::clamp(static_cast<int>(std::ceil(width)), 1, kMaxRaster);
    const int step = std::max(4, static_cast<int>(std::bit_ceil(static_cast<unsigned>(w))) / 8);
    return std::min((w + step - 1) / step * step, kMaxRaster);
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
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::ClearCaches() {
    for (auto& [key, p] : pictures_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
    for (auto& [key, t] : texts_) {
        if (t.fill) SDL_DestroyTexture(t.fill);
        if (t.outline) SDL_DestroyTexture(t.outline);
    }
    pictures_.clear();
    texts_.clear();
}

void SdlRenderer::BeginFrame(Color clear) {
    SetClip(std::nullopt);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::EndFrame() {
    SetClip(std::nullopt);
    Present();
    ++frame_;
    fonts_.EndFrame();
    if (frame_ % 30 == 0 || texts_.size() > kTextCacheLimit) Evict();
}

void SdlRenderer::Evict() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextIdleFrames || texts_.size() > kTextCacheLimit) {
            if (it->second.fill) SDL_DestroyTexture(it->second.fill);
            if (it->second.outline) SDL_DestroyTexture(it->second.outline);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(exactAsked_, [this](const auto& entry) { return entry.second + 2 < frame_; });
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (frame_ - it->second.lastUsed > kPictureIdleFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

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

SdlRenderer::PictureTexture* SdlRenderer::PictureFor(const std::string& path,
                                                     const PictureSource::Picture& picture,
                                                     float drawnW, float drawnH) {
    int width = 0;
    std::string key = path;
    if (picture.svg) {
        // Rasterise so that both drawn sides are covered; the other side is scaled down.
        const float scale = std::max(drawnW / picture.natural.w, drawnH / picture.natural.h);
        const float wanted = picture.natural.w * scale;
        // A picture drawn at the same size as in the last frame, or not drawn lately at all
        // (a single screenshot), gets a raster of exactly that size, pixel for pixel; one whose
        // size is animating uses the rounded-up steps.
        const int exact = std::clamp(static_cast<int>(std::lround(wanted)), 1, kMaxRaster);
        std::string exactKey = key + '=' + std::to_string(exact);
        const auto [asked, fresh] = exactAsked_.try_emplace(exactKey, frame_);
        const bool steady = !fresh && asked->second + 1 == frame_;
        asked->second = frame_;
        const auto [drawn, unseen] = exactAsked_.try_emplace(key, frame_);
        const bool firstSight = unseen || drawn->second + 2 < frame_;
        drawn->second = frame_;
        if (steady || firstSight || pictures_.count(exactKey)) {
            width = exact;
            key = std::move(exactKey);
        } else {
            width = RasterWidth(wanted);
            key += '@' + std::to_string(width);
        }
    }
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
        PictureTexture entry;
        entry.texture = ToTexture(picturesSource_.Load(picture, width));
        if (entry.texture) SDL_QueryTexture(entry.texture, nullptr, nullptr, &entry.w, &entry.h);
        it = pictures_.emplace(std::move(key), entry).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void SdlRenderer::DrawImage(const ImageDraw& draw) {
    if (clipEmpty_ || draw.dst.w <= 0 || draw.dst.h <= 0 || draw.tint.a == 0) return;
    const PictureSource::Picture* picture = picturesSource_.Find(draw.path);
    if (picture == nullptr) return;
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
    SDL_SetTextureColorMod(tex->texture, draw.tint.r, draw.tint.g, draw.tint.b);
    SDL_SetTextureAlphaMod(tex->texture, draw.tint.a);
    SDL_RenderCopyExF(renderer_, tex->texture, &src, &dst, draw.rotationDeg, &centre,
                      Flip(draw.flipX, draw.flipY));
}

void SdlRenderer::DrawRect(const RectF& rect, Color color) {
    if (clipEmpty_ || rect.w <= 0 || rect.h <= 0 || color.a == 0) return;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

SdlRenderer::TextTexture* SdlRenderer::TextFor(const TextDraw& draw, int wrapWidth) {
    const TextStyle& s = draw.style;
    std::string key;
    key.reserve(draw.text.size() + s.font.size() + 48);
    key += s.font;
    // Colours are not part of the key: texts are rendered white and coloured as they are drawn,
    // so colour animations and pressed tints reuse one texture.
    key += '|' + std::to_string(s.size) + '|' + std::to_string(wrapWidth) + '|' +
           std::to_string(static_cast<int>(s.align));
    if (s.outline) key += "|o" + std::to_string(s.outlineWidth);
    key += '|';
    key += draw.text;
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
    return &it->second;
}

void SdlRenderer::DrawText(const TextDraw& draw) {
    if (clipEmpty_ || draw.text.empty() || draw.style.color.a == 0) return;
    const int wrapWidth =
        draw.style.wrap ? std::max(1, static_cast<int>(std::lround(draw.box.w))) : 0;
    TextTexture* tex = TextFor(draw, wrapWidth);
    if (tex->fill == nullptr) return;

    const RectF& box = draw.box;
    float x = box.x;
    if (draw.style.align == TextAlign::Center) x += (box.w - tex->w) / 2;
    if (draw.style.align == TextAlign::Right) x += box.w - tex->w;
    float y = box.y;
    if (draw.style.valign == TextVAlign::Middle) y += (box.h - tex->h) / 2;
    if (draw.style.valign == TextVAlign::Bottom) y += box.h - tex->h;
    // Whole pixels keep glyphs crisp when nothing rotates them.
    if (draw.rotationDeg == 0) {
        x = std::round(x);
        y = std::round(y);
    }
    const SDL_FPoint pivot{box.x + draw.pivot.x * box.w, box.y + draw.pivot.y * box.h};
    const Uint8 alpha = draw.style.color.a;

    if (tex->outline) {
        const float ox = x - (tex->ow - tex->w) / 2.f;
        const float oy = y - (tex->oh - tex->h) / 2.f;
        const SDL_FRect dst{ox, oy, static_cast<float>(tex->ow), static_cast<float>(tex->oh)};
        const SDL_FPoint centre{pivot.x - ox, pivot.y - oy};
        const Color& o = *draw.style.outline;
        SDL_SetTextureColorMod(tex->outline, o.r, o.g, o.b);
        SDL_SetTextureAlphaMod(tex->outline, static_cast<Uint8>(o.a * alpha / 255));
        SDL_RenderCopyExF(renderer_, tex->outline, nullptr, &dst, draw.rotationDeg, &centre,
                          SDL_FLIP_NONE);
    }
    const SDL_FRect dst{x, y, static_cast<float>(tex->w), static_cast<float>(tex->h)};
    const SDL_FPoint centre{pivot.x - x, pivot.y - y};
    SDL_SetTextureColorMod(tex->fill, draw.style.color.r, draw.style.color.g, draw.style.color.b);
    SDL_SetTextureAlphaMod(tex->fill, alpha);
    SDL_RenderCopyExF(renderer_, tex->fill, nullptr, &dst, draw.rotationDeg, &centre,
                      SDL_FLIP_NONE);
}

void SdlRenderer::SetClip(std::optional<RectF> rect) {
    if (!rect) {
        clipEmpty_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(rect->x));
    const int y0 = static_cast<int>(std::floor(rect->y));
    const int x1 = static_cast<int>(std::ceil(rect->x + rect->w));
    const int y1 = static_cast<int>(std::ceil(rect->y + rect->h));
    // SDL takes an empty clip as "no clip"; an empty scroll view shows nothing instead.
    clipEmpty_ = rect->w <= 0 || rect->h <= 0;
    if (clipEmpty_) return;
    const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &clip);
}

SizeF SdlRenderer::ImageSize(const std::string& path) {
    return picturesSource_.NaturalSize(path);
}

SizeF SdlRenderer::MeasureText(const std::string& text, const TextStyle& style, float wrapWidth) {
    return fonts_.Measure(
        text, style, wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(wrapWidth))) : 0);
}

}  // namespace engine
