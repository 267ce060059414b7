// Big pictures turned by the software backend itself must land where, and look as, SDL's own
// turn puts them: same angle sense, pivot, flips and clip.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PictureSource.h"

namespace {

std::string Assets() {
    // Without the variable the folder is looked up relative to the working directory.
    const char* env = std::getenv("P38_ASSETS");
    return env ? env : "assets";
}

struct Case {
    const char* name;
    float angle;
    // Pivots are shares of the picture's size from its top left, so 0.5, 0.5 is the centre.
    float pivotX, pivotY;
    bool flipX, flipY;
    bool clipped;
    float secondAngle = 0;  // not 0: the picture drawn again, beside, turned by this much
};

const Case kCases[] = {
    {"a_quarter_and_a_bit", 30, 0.5f, 0.5f, false, false, false},
    {"the_wheel_mid_spin", 152.5f, 0.5f, 0.5f, false, false, false},
    {"backwards_about_a_corner_point", -75, 0.2f, 0.7f, false, false, false},
    {"mirrored_sideways", 40, 0.5f, 0.5f, true, false, false},
    {"mirrored_upside_down", 200, 0.35f, 0.5f, false, true, false},
    {"inside_a_clip", 63, 0.5f, 0.5f, false, false, true},
    {"twice_in_one_frame", 20, 0.5f, 0.5f, false, false, false, -110},
};

class TurnPicture : public ::testing::TestWithParam<Case> {};

TEST_P(TurnPicture, MatchesSdlsOwnTurn) {
    const Case& c = GetParam();
    const int w = 640, h = 480;
    const engine::RectF dst{110, 40, 300, 300};
    // The picture covers x 110 to 410 and y 40 to 340 before turning. This clip begins at x 250
    // and ends at y 300, so it cuts through the picture on two sides.
    const SDL_Rect clip{250, 0, 200, 300};

    engine::OffscreenRenderer ours(w, h, Assets());
    engine::ImageDraw d;
    d.path = "Textures/Table/wheel_front";
    d.dst = dst;
    d.rotationDeg = c.angle;
    d.pivot = {c.pivotX, c.pivotY};
    d.flipX = c.flipX;
    d.flipY = c.flipY;
    ours.BeginFrame({20, 70, 40, 255});
    if (c.clipped)
        ours.SetClip(engine::RectF{static_cast<float>(clip.x), static_cast<float>(clip.y),
                                   static_cast<float>(clip.w), static_cast<float>(clip.h)});
    ours.DrawImage(d);
    engine::ImageDraw again = d;
    // Puts the second copy at x 340 to 640, overlapping the first. It is drawn later in both
    // renderers so that the overlap agrees.
    again.dst.x += 230;
    again.rotationDeg = c.secondAngle;
    if (c.secondAngle != 0) ours.DrawImage(again);
    ours.EndFrame();

    // The same picture, rasterised alike, turned by SDL's software renderer.
    engine::PictureSource pictures(Assets());
    const auto* picture = pictures.Find(d.path);
    ASSERT_NE(picture, nullptr);
    // Loaded at 300 pixels, the width it is drawn at, so SDL has only to turn the picture and not
    // to scale it. The check on the width below holds this.
    SDL_Surface* raster = pictures.Load(*picture, 300);
    ASSERT_NE(raster, nullptr);
    ASSERT_EQ(raster->w, 300);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl, raster);
    // The texture has its own copy of the pixels, so the surface is no longer needed.
    SDL_FreeSurface(raster);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(sdl, 20, 70, 40, 255);
    SDL_RenderClear(sdl);
    if (c.clipped) SDL_RenderSetClipRect(sdl, &clip);
    const SDL_FRect to{dst.x, dst.y, dst.w, dst.h};
    // SDL wants the pivot in pixels from the corner of the target rectangle: 0.2 and 0.7 of 300
    // become 60 and 210.
    const SDL_FPoint centre{c.pivotX * dst.w, c.pivotY * dst.h};
    int flip = SDL_FLIP_NONE;
    if (c.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (c.flipY) flip |= SDL_FLIP_VERTICAL;
    SDL_RenderCopyExF(sdl, tex, nullptr, &to, c.angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
    const SDL_FRect beside{again.dst.x, dst.y, dst.w, dst.h};
    // No flip is passed here, so a case with a second angle must leave flipX and flipY false to
    // match the engine's copy.
    if (c.secondAngle != 0)
        SDL_RenderCopyExF(sdl, tex, nullptr, &beside, c.secondAngle, &centre, SDL_FLIP_NONE);
    // SDL may hold draw calls back in a batch; presenting carries them out, so this must come
    // before target's pixels are read.
    SDL_RenderPresent(sdl);

    // Filtering rounds a little differently; a wrong angle, pivot or flip moves whole pockets.
    int off = 0, outsideClip = 0;
    double sum = 0;
    for (int y = 0; y < h; ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped by pitch / 4 pixels
        // and not by w.
        const auto* a =
            static_cast<const uint32_t*>(ours.surface()->pixels) + y * ours.surface()->pitch / 4;
        const auto* b = static_cast<const uint32_t*>(target->pixels) + y * target->pitch / 4;
        for (int x = 0; x < w; ++x) {
            int worst = 0;
            // Shifts 0, 8 and 16 compare blue, green and red; alpha in the top byte is left out.
            // The pixel counts by its worst channel.
            for (int shift = 0; shift < 24; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((a[x] >> shift) & 255) -
                                                 static_cast<int>((b[x] >> shift) & 255)));
            sum += worst;
            off += worst > 40;
            const bool inside =
                x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
            // 0x144628 is the clear colour 20, 70, 40. A pixel outside the clip that differs from
            // it was drawn on.
            if (c.clipped && !inside) outsideClip += (a[x] & 0xffffff) != 0x144628;
        }
    }
    // 640 * 480 / 500 allows fewer than 614 pixels to be off by more than 40. The mean below
    // catches a slight difference spread over the whole picture, which this count would miss.
    EXPECT_LT(off, w * h / 500) << "pixels far from SDL's";
    EXPECT_LT(sum / (w * h), 1.0) << "mean difference";
    EXPECT_EQ(outsideClip, 0) << "drawn outside the clip";
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(sdl);
    // Freed after the renderer, which draws into this surface and does not own it.
    SDL_FreeSurface(target);
}

// The wheel's numbers: small turned labels with outlines, turned here and by SDL.
TEST(TurnLabels, LookAsSdlTurnsThem) {
    const int w = 480, h = 360;
    engine::OffscreenRenderer ours(w, h, Assets()), sdls(w, h, Assets());
    // Leaves the turning to SDL in this renderer; all else is drawn alike in both.
    sdls.SetOwnTurns(false);
    for (engine::OffscreenRenderer* r : {&ours, &sdls}) {
        r->BeginFrame({20, 70, 40, 255});
        for (int i = 0; i < 38; ++i) {
            engine::TextDraw t;
            t.text = std::to_string(i);
            t.style.font = "Fonts/NotoSansCJK-Bold.ttc";
            t.style.size = 18;
            t.style.outline = engine::Color{0, 0, 0, 170};
            // Spreads the 38 labels evenly on a ring of radius 150 about the middle of the frame,
            // clockwise from the top. Label 0 gets the box at 225, 20, whose centre is 240, 30.
            const double a = i * 2 * 3.14159265 / 38;
            t.box = {static_cast<float>(225 + 150 * std::sin(a)),
                     static_cast<float>(170 - 150 * std::cos(a)), 30, 20};
            // The added 3.7 degrees keep labels 0 and 19 from standing at exactly 0 and 180, so no
            // label is drawn unturned.
            t.rotationDeg = static_cast<float>(i * 360.0 / 38 + 3.7);
            r->DrawText(t);
        }
        r->EndFrame();
    }
    // SDL places turned copies on whole pixels, the engine where they are: compared in 4 x 4
    // blocks that sub-pixel shift evens out, while a number turned the wrong way or moved
    // differs in whole blocks.
    auto block = [&](const SDL_Surface* s, int bx, int by) {
        int sum = 0;
        for (int y = by * 4; y < by * 4 + 4; ++y)
            for (int x = bx * 4; x < bx * 4 + 4; ++x)
                sum += static_cast<int>(
                    (static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x] >> 8) & 255);
        // The mean green value of the block's 16 pixels.
        return sum / 16;
    };
    int off = 0, ink = 0;
    for (int by = 0; by < h / 4; ++by) {
        for (int bx = 0; bx < w / 4; ++bx) {
            const int a = block(ours.surface(), bx, by), b = block(sdls.surface(), bx, by);
            ink += b > 90;  // the felt's green is 70
            off += std::abs(a - b) > 40;
        }
    }
    // Shows that the labels were really drawn, and gives the limit below a base: 400 such blocks
    // would allow 39 to differ.
    EXPECT_GT(ink, 200);
    EXPECT_LT(off, ink / 10) << off << " of " << ink;
}

INSTANTIATE_TEST_SUITE_P(Angles, TurnPicture, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             // The test framework accepts only letters, digits and underscores in
                             // these names and needs them unique, which the names in kCases must
                             // keep to.
                             return std::string(param.param.name);
                         });

}  // namespace
