/*
 * Turns asset paths into picture descriptions and SDL surfaces. Find resolves a path once and
 * remembers either the Picture or the failure; Load then decodes that Picture afresh on each call.
 * No pixels are held here: a Picture keeps its file name, size and, for an SVG, its text.
 */
#include "engine/render/PictureSource.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/core/Debugger.h"
#include "engine/core/Resources.h"
#include "engine/render/AssetPath.h"

namespace engine {
namespace {

// A number attribute of the SVG's root element (width="1280", width="1280px"); 0 when absent.
float RootAttribute(const std::string& svg, const std::string& name) {
    const auto open = svg.find("<svg");
    if (open == std::string::npos) return 0;
    const auto close = svg.find('>', open);
    const std::string tag =
        svg.substr(open, close == std::string::npos ? std::string::npos : close - open);
    // The leading space keeps "width" from matching inside "stroke-width".
    const auto at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return 0;
    // The 3 covers the space, the equals sign and the opening quote: for "width" the number starts
    // 5 + 3 = 8 characters after the match.
    const char* start = tag.c_str() + at + name.size() + 3;
    char* end = nullptr;
    const float v = std::strtof(start, &end);
    // Other units count as absent: "100%" stops at the percent sign and gives 0.
    if (end == start || (*end != '"' && std::string_view(end).substr(0, 3) != "px\"")) return 0;
    return v > 0 ? v : 0;
}

}  // namespace

PictureSource::PictureSource(std::string assetsRoot) : root_(std::move(assetsRoot)) {
    IMG_Init(IMG_INIT_PNG);
}

// The pointer stays valid while this object lives: entries are not erased, and an unordered_map
// keeps its elements in place when it grows.
const PictureSource::Picture* PictureSource::Find(const std::string& path) {
    if (auto it = pictures_.find(path); it != pictures_.end()) return &it->second;
    // A failed path is not tried again, even if its file appears later.
    if (missing_.count(path)) return nullptr;
    auto fail = [&](const std::string& why) -> const Picture* {
        Debugger::LogError("Picture \"" + path + "\" " + why);
        missing_[path] = true;
        return nullptr;
    };
    const auto file = ResolveAsset(root_, path, {".svg", ".png"});
    if (!file) return fail("not found under " + (root_.empty() ? "." : root_));

    Picture picture;
    picture.file = *file;
    // The length check keeps size() - 4 from wrapping below zero.
    picture.svg = file->size() > 4 && file->compare(file->size() - 4, 4, ".svg") == 0;
    SDL_Surface* surface = nullptr;
    if (picture.svg) {
        picture.svgText = Resources::ReadFile(*file).value_or("");
        // Without a positive value the scale stays 1; larger ones are capped, so 2 becomes 1.
        if (const float scale = RootAttribute(picture.svgText, "data-raster-scale"); scale > 0)
            picture.rasterScale = std::min(scale, 1.f);
        // Its size from its own width and height, as the rasteriser reads them: making a
        // raster only to learn it costs as much as a first draw.
        const float w = RootAttribute(picture.svgText, "width");
        const float h = RootAttribute(picture.svgText, "height");
        // Below 1 the floor would give 0, and the renderer divides by these sides.
        if (w >= 1 && h >= 1) {
            // Nothing is decoded on this path, so a malformed drawing with a valid size first
            // fails in Load.
            picture.natural = {std::floor(w), std::floor(h)};
            return &pictures_.emplace(path, std::move(picture)).first->second;
        }
        // The stream reads svgText in place, so the text must outlive it; closing it leaves the
        // text intact.
        SDL_RWops* rw =
            SDL_RWFromConstMem(picture.svgText.data(), static_cast<int>(picture.svgText.size()));
        surface = rw ? IMG_LoadSVG_RW(rw) : nullptr;
        if (rw) SDL_RWclose(rw);
    } else {
        surface = IMG_Load(file->c_str());
    }
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        return fail("cannot be read (" + *file + "): " + IMG_GetError());
    }
    picture.natural = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
    return &pictures_.emplace(path, std::move(picture)).first->second;
}

SizeF PictureSource::NaturalSize(const std::string& path) {
    const Picture* picture = Find(path);
    return picture ? picture->natural : SizeF{};
}

SDL_Surface* PictureSource::Load(const Picture& picture, int width) const {
    SDL_Surface* surface = nullptr;
    if (picture.svg) {
        SDL_RWops* rw =
            SDL_RWFromConstMem(picture.svgText.data(), static_cast<int>(picture.svgText.size()));
        // Height 0 lets SDL_image derive it: a 200x100 drawing at width 50 comes out 25 high.
        surface = rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
    } else {
        surface = IMG_Load(picture.file.c_str());
    }
    // Unlike in Find, failures are not remembered here, so each failing call logs again.
    if (surface == nullptr) Debugger::LogError("Picture " + picture.file + ": " + IMG_GetError());
    return surface;
}

}  // namespace engine
