#pragma once
// Pictures from the assets folder for the drawing backends: finds "Textures/x" as .svg or
// .png, knows each picture's natural size, and makes surfaces (SVGs rasterised at the width
// they will be drawn at, so they stay sharp on large screens). A missing or broken picture
// is logged once per path and then answered with nothing.
#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/render/Renderer.h"

namespace engine {

class PictureSource {
  public:
    struct Picture {
        std::string file;
        bool svg = false;
        SizeF natural;
        std::string svgText;  // SVGs are re-rasterised per drawn size
        // An SVG's data-raster-scale (0..1): a soft picture (a felt background) rasterised at
        // that share of its drawn size and drawn scaled up, for a big one's first draw.
        float rasterScale = 1;
    };

    explicit PictureSource(std::string assetsRoot);
    PictureSource(const PictureSource&) = delete;
    PictureSource& operator=(const PictureSource&) = delete;

    // The picture for `path`, or nullptr when it cannot be found or read.
    const Picture* Find(const std::string& path);
    SizeF NaturalSize(const std::string& path);
    // A new surface the caller frees: a PNG as it is, an SVG `width` pixels wide (the height
    // keeps its aspect). nullptr, logged, when decoding fails.
    SDL_Surface* Load(const Picture& picture, int width) const;

  private:
    std::string root_;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<std::string, bool> missing_;
};

}  // namespace engine
