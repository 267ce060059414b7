/*
 * Finds pictures by resource path, remembers their natural size and decodes them into surfaces.
 * Find decodes a picture once to learn its size and drops the pixels; Load decodes again for each
 * call, from the kept text for an SVG and from the file otherwise. Both successes and failures are
 * remembered by path, so a failed picture is not tried again.
 */
#include "engine/render/PictureSource.h"

#include <SDL_image.h>

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Debugger.h"
#include "engine/render/AssetPath.h"

namespace engine {

PictureSource::PictureSource(std::string assetsRoot) : root_(std::move(assetsRoot)) {
    IMG_Init(IMG_INIT_PNG);
}

const PictureSource::Picture* PictureSource::Find(const std::string& path) {
    if (auto it = pictures_.find(path); it != pictures_.end()) return &it->second;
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
    picture.svg = file->size() > 4 && file->compare(file->size() - 4, 4, ".svg") == 0;
    SDL_Surface* surface = nullptr;
    if (picture.svg) {
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        picture.svgText = text.str();
        // The stream reads svgText in place without copying it, so it is closed here before the
        // picture is moved into the map.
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
    // The pointer stays valid as more pictures are added, since unordered_map does not move its
    // elements and nothing is erased here.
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
        // Height 0 lets the aspect ratio decide: a 200 x 100 picture at width 50 comes out 50 x
        // 25. Only this branch uses the width.
        surface = rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
    } else {
        surface = IMG_Load(picture.file.c_str());
    }
    if (surface == nullptr) Debugger::LogError("Picture " + picture.file + ": " + IMG_GetError());
    return surface;
}

}  // namespace engine
