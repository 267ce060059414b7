/*
 * Turns a picture in software by working backwards: for each target pixel it finds the source
 * position and blends the four pixels round it. TurnedBounds first gives the box of target pixels
 * to fill, PaddedCopy makes the source with its clear border, and TurnPicture fills the box from
 * that copy. TurnPicture takes 2 off the copy's width and height to get the picture's own size, so
 * it must be given a padded surface. Nothing is kept between calls.
 */
#include "engine/render/TurnPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// a..b by f/256, two channels at once (0x00ff00ff lanes).
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t f) {
    // f runs from 0 to 255 and the weights add up to 256, so a channel's sum is at most 255 * 256
    // = 65280 and cannot carry into the next lane. From 0 to 200 with f = 64 gives 200 * 64 / 256
    // = 50.
    const uint32_t g = 256 - f;
    const uint32_t rb = (((a & 0xff00ffu) * g + (b & 0xff00ffu) * f) >> 8) & 0xff00ffu;
    // Alpha and green were shifted down first, so their products already lie in the right bytes
    // and need only the mask.
    const uint32_t ag = (((a >> 8) & 0xff00ffu) * g + ((b >> 8) & 0xff00ffu) * f) & 0xff00ff00u;
    return rb | ag;
}

}  // namespace

TurnBox TurnedBounds(const SDL_FRect& dst, SDL_FPoint centre, double angleDeg,
                     const SDL_Rect& bounds) {
    const double a = angleDeg * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    const double px = dst.x + centre.x, py = dst.y + centre.y;
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const auto& [cx, cy] :
         {std::pair{dst.x, dst.y}, std::pair{dst.x + dst.w, dst.y}, std::pair{dst.x, dst.y + dst.h},
          std::pair{dst.x + dst.w, dst.y + dst.h}}) {
        const double dx = cx - px, dy = cy - py;
        // y grows downwards, so a positive angle turns clockwise: at 90 degrees a corner to the
        // right of the centre goes below it.
        const double x = px + c * dx - s * dy, y = py + s * dx + c * dy;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    // One pixel of margin on each side leaves room for the filtered edge.
    const int left = std::max(bounds.x, static_cast<int>(std::floor(x0)) - 1);
    const int top = std::max(bounds.y, static_cast<int>(std::floor(y0)) - 1);
    const int right = std::min(bounds.x + bounds.w, static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(bounds.y + bounds.h, static_cast<int>(std::ceil(y1)) + 1);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

SDL_Surface* PaddedCopy(SDL_Surface* picture) {
    SDL_Surface* padded = SDL_CreateRGBSurfaceWithFormat(0, picture->w + 2, picture->h + 2, 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (padded == nullptr) return nullptr;
    SDL_FillRect(padded, nullptr, 0);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) {
        SDL_FreeSurface(padded);
        return nullptr;
    }
    // The copy must carry alpha over as it is; blending onto the clear ground would darken
    // half-transparent pixels.
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
    SDL_Rect at{1, 1, picture->w, picture->h};
    SDL_BlitSurface(argb, nullptr, padded, &at);
    SDL_FreeSurface(argb);
    return padded;
}

void TurnPicture(const SDL_Surface* padded, const SDL_FRect& dst, SDL_FPoint centre,
                 double angleDeg, const TurnBox& box, uint32_t* out, int pitch) {
    const double a = angleDeg * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    const double px = dst.x + centre.x, py = dst.y + centre.y;
    // The picture's pixels per target pixel (1 when drawn at its size).
    const double kx = (padded->w - 2) / static_cast<double>(dst.w);
    // Neither side of dst may be zero, as both scales divide by it.
    const double ky = (padded->h - 2) / static_cast<double>(dst.h);
    // Source position (padded pixels, 16.16) of the target pixel centre (box.x + i, row).
    const double ux = c * kx, uy = s * kx, vx = -s * ky, vy = c * ky;
    // The steps above are the opposite turn, then the scale: at 90 degrees one pixel right in the
    // target is one pixel up in the source.
    const double u0 = centre.x * kx, v0 = centre.y * ky;
    const auto w = static_cast<uint32_t>(padded->w - 1), h = static_cast<uint32_t>(padded->h - 1);
    const auto* src = static_cast<const uint32_t*>(padded->pixels);
    const int stride = padded->pitch / 4;
    const auto du = static_cast<int32_t>(std::lround(ux * 65536));
    const auto dv = static_cast<int32_t>(std::lround(vx * 65536));
    for (int j = 0; j < box.h; ++j) {
        // Each row starts from an exact position, so the rounding of du and dv adds up along one
        // row only. At 0 degrees and scale 1, with dst.x = 10 and centre.x = 0, target column 9
        // gives u = 0, the clear border, and column 10 gives u = 1, the picture's first column.
        const double dy = box.y + j + 0.5 - py, dx = box.x + 0.5 - px;
        // +0.5: the padding's pixel; -0.5: pixel centres.
        auto u = static_cast<int32_t>(std::lround((u0 + ux * dx + uy * dy + 0.5) * 65536));
        auto v = static_cast<int32_t>(std::lround((v0 + vx * dx + vy * dy + 0.5) * 65536));
        uint32_t* row = out + static_cast<std::ptrdiff_t>(j) * pitch;
        for (int i = 0; i < box.w; ++i, u += du, v += dv) {
            const auto iu = static_cast<uint32_t>(u >> 16), iv = static_cast<uint32_t>(v >> 16);
            // w and h are one less than the padded size, because the blend also reads the pixel to
            // the right and the row below.
            if (u < 0 || v < 0 || iu >= w || iv >= h) {
                row[i] = 0;
                continue;
            }
            const uint32_t* p = src + iv * stride + iu;
            const uint32_t p00 = p[0], p10 = p[1], p01 = p[stride], p11 = p[stride + 1];
            if (((p00 | p10 | p01 | p11) >> 24) == 0) {  // clear all round: the corners
                row[i] = 0;
                continue;
            }
            // The top 8 bits of the fraction are the weight: u = 2.25 gives iu = 2 and fu = 64.
            const uint32_t fu = (static_cast<uint32_t>(u) >> 8) & 255;
            const uint32_t fv = (static_cast<uint32_t>(v) >> 8) & 255;
            row[i] = Lerp(Lerp(p00, p10, fu), Lerp(p01, p11, fu), fv);
        }
    }
}

}  // namespace engine
