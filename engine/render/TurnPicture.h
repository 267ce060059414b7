#pragma once
// A picture turned about a point with bilinear filtering, for SDL's software renderer: its
// own turn filters every pixel in plain C and costs twice as much, which the table's turning
// wheel pays every frame. The result is drawn unturned (and tinted) by SDL afterwards.
#include <SDL.h>

#include <cstdint>

namespace engine {

struct TurnBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// The target pixels covered by a picture drawn in `dst` (its size in pixels equal to the
// picture's) turned clockwise by `angleDeg` about `centre` (relative to dst's corner), cut to
// `bounds`.
TurnBox TurnedBounds(const SDL_FRect& dst, SDL_FPoint centre, double angleDeg,
                     const SDL_Rect& bounds);

// A copy of `picture` in ARGB8888 with a transparent pixel all round it (so filtering at the
// edges needs no checks); nullptr when memory runs out. The caller frees it.
SDL_Surface* PaddedCopy(SDL_Surface* picture);

// Writes the turned picture's pixels of `box` into `out` (row `pitch` in pixels, box.w x box.h,
// straight alpha like SDL's own turn; transparent where the picture is not). Mirrored pictures
// are left to SDL, whose mirrored turn is placed a pixel apart from a plain mirror image.
void TurnPicture(const SDL_Surface* padded, const SDL_FRect& dst, SDL_FPoint centre,
                 double angleDeg, const TurnBox& box, uint32_t* out, int pitch);

}  // namespace engine
