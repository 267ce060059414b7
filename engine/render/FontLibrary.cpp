#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <utility>

#include "engine/codec/Utf8.h"
#include "engine/core/Debugger.h"
#include "engine/core/LateAssets.h"
#include "engine/render/AssetPath.h"

namespace engine {
namespace {

// Sizes are set per text, so every measure is kept: setting a size drops the face's glyphs.
constexpr std::size_t kMeasureCacheLimit = 4096;
constexpr int kMaxSize = 1000;

bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

int WrapAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

FontLibrary::FontLibrary(std::string assetsRoot) : root_(std::move(assetsRoot)) {
    lateListener_ = LateAssets::AddListener([this](const std::string& path) { Reload(path); });
    ready_ = TTF_Init() == 0;
    if (!ready_) Debugger::LogError(std::string("Text cannot be drawn: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    LateAssets::RemoveListener(lateListener_);
    for (auto& [path, face] : fonts_)
        TTF_CloseFont(face.font);
    if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::Use(const std::string& path, int size, int outline) {
    if (!ready_ || path.empty() || size <= 0) return nullptr;
    size = std::min(size, kMaxSize);
    auto it = fonts_.find(path);
    if (it == fonts_.end()) {
        if (missing_.count(path)) return nullptr;
        auto file = files_.find(path);
        if (file == files_.end()) {
            const auto found = ResolveAsset(root_, path, {".ttc", ".ttf", ".otf"});
            if (!found) {
                Debugger::LogError("Font \"" + path + "\" not found under " +
                                   (root_.empty() ? "." : root_));
                missing_[path] = true;
                return nullptr;
            }
            file = files_.emplace(path, *found).first;
        }
        TTF_Font* font = EndsWith(file->second, ".ttc")
                             ? TTF_OpenFontIndex(file->second.c_str(), size, 0)
                             : TTF_OpenFont(file->second.c_str(), size);
        if (font == nullptr) {
            Debugger::LogError("Font \"" + path + "\" cannot be read: " + TTF_GetError());
            missing_[path] = true;
            return nullptr;
        }
        it = fonts_.emplace(path, Face{font, size, 0}).first;
    }
    Face& face = it->second;
    if (face.size != size) {
        if (TTF_SetFontSize(face.font, size) != 0) {
            Debugger::LogError("Font \"" + path + "\" cannot be set to " + std::to_string(size) +
                               " px: " + TTF_GetError());
            return nullptr;
        }
        face.size = size;
    }
    if (face.outline != outline) {
        TTF_SetFontOutline(face.font, outline);
        face.outline = outline;
    }
    return face.font;
}

bool FontLibrary::Waiting(const std::string& path, const std::string& text, TTF_Font* font) {
    const auto file = files_.find(path);
    if (file == files_.end() || !LateAssets::Pending(file->second)) return false;
    for (const char32_t point : DecodeUtf8(text))
        if (point >= 0x20 && !TTF_GlyphIsProvided32(font, point)) return true;
    return false;
}

void FontLibrary::Reload(const std::string& arrived) {
    if (!EndsWith(arrived, ".ttc") && !EndsWith(arrived, ".ttf") && !EndsWith(arrived, ".otf"))
        return;  // not a font: what is drawn stays as it is
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        const auto file = files_.find(it->first);
        if (file != files_.end() && LateAssets::SameFile(file->second, arrived)) {
            TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(missing_, [&](const auto& m) {
        return LateAssets::SameFile(root_ + "/" + m.first, arrived);
    });
    measured_.clear();
    ++generation_;
}

SDL_Surface* FontLibrary::Render(const std::string& text, const TextStyle& style, int wrapWidth,
                                 bool outline) {
    if (text.empty()) return nullptr;
    const int outlineWidth = outline ? std::max(style.outlineWidth, 1) : 0;
    TTF_Font* font = Use(style.font, style.size, outlineWidth);
    if (font == nullptr || Waiting(style.font, text, font)) return nullptr;
    // White: the drawing backend colours it when it draws, so one texture serves every colour.
    const SDL_Color colour{255, 255, 255, 255};
    SDL_Surface* surface;
    // Wrapped rendering also breaks at '\n', which a one-line text may hold.
    if (wrapWidth > 0 || text.find('\n') != std::string::npos) {
        // The outline makes every line 2 x its width wider; wrapping it at a width wider by
        // as much keeps its line breaks where the text's own are.
        if (wrapWidth > 0) wrapWidth += 2 * outlineWidth;
        TTF_SetFontWrappedAlign(font, WrapAlign(style.align));
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour,
                                                 static_cast<Uint32>(std::max(wrapWidth, 0)));
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
    }
    return surface;
}

SizeF FontLibrary::Measure(const std::string& text, const TextStyle& style, int wrapWidth) {
    if (text.empty()) return {};
    const bool multiLine = wrapWidth > 0 || text.find('\n') != std::string::npos;
    const std::string key = style.font + '|' + std::to_string(std::min(style.size, kMaxSize)) +
                            '|' + std::to_string(multiLine ? wrapWidth : -1) + '|' + text;
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    SizeF size;
    if (!multiLine) {
        TTF_Font* font = Use(style.font, style.size, 0);
        int w = 0, h = 0;
        if (font == nullptr || Waiting(style.font, text, font) ||
            TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
            return {};
        size = {static_cast<float>(w), static_cast<float>(h)};
    } else {
        SDL_Surface* surface = Render(text, style, wrapWidth, false);
        if (surface == nullptr) return {};
        size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        SDL_FreeSurface(surface);
    }
    if (measured_.size() >= kMeasureCacheLimit) measured_.clear();
    measured_.emplace(key, size);
    return size;
}

void FontLibrary::Keep(const TextStyle& style, const std::string& sample) {
    for (const bool outline : {false, true}) {
        if (outline && !style.outline) continue;
        if (SDL_Surface* s = Render(sample, style, 0, outline)) SDL_FreeSurface(s);
    }
}

}  // namespace engine
