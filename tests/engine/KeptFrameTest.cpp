// The SDL backends keep the unchanged start of a frame in a texture: every frame must look
// exactly, pixel for pixel, as if every call had been drawn, and the kept texture must be used.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/HeadlessSession.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RendererFactory.h"
#include "engine/render/WindowRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPass.h"

namespace {

using engine::Color;
using engine::ImageDraw;
using engine::OffscreenRenderer;
using engine::RectF;
using engine::Renderer;
using engine::TextDraw;

std::string Assets() {
    const char* env = std::getenv("P38_ASSETS");
    return env ? env : "assets";
}

// The first pixel where two surfaces differ, or "" when they are the same.
std::string FirstDifference(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return "sizes differ";
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const uint32_t*>(a->pixels) + y * a->pitch / 4;
        const auto* rb = static_cast<const uint32_t*>(b->pixels) + y * b->pitch / 4;
        if (std::memcmp(ra, rb, static_cast<std::size_t>(a->w) * 4) == 0) continue;
        for (int x = 0; x < a->w; ++x) {
            if (ra[x] != rb[x]) {
                char text[96];
                std::snprintf(text, sizeof text, "(%d, %d): %08x kept, %08x drawn", x, y, ra[x],
                              rb[x]);
                return text;
            }
        }
    }
    return "";
}

ImageDraw Picture(const char* path, RectF dst, float rotation = 0, uint8_t alpha = 255) {
    ImageDraw d;
    d.path = path;
    d.dst = dst;
    d.rotationDeg = rotation;
    d.tint.a = alpha;
    return d;
}

TextDraw Label(const std::string& text, RectF box, bool outline = true) {
    TextDraw t;
    t.text = text;
    t.style.font = "Fonts/NotoSansCJK-Regular.ttc";
    t.style.size = 22;
    if (outline) t.style.outline = Color{0, 0, 0, 170};
    t.box = box;
    return t;
}

// A frame of a table: felt, a half-transparent panel, labels, a clip, a turning wheel; `frame`
// moves what the case moves.
using Scene = std::function<void(Renderer&, int frame)>;

struct Case {
    const char* name;
    Scene scene;
    bool usesKept;        // some frames after the first take their start from the kept texture
    int newClearAt = -1;  // from this frame on the frame is cleared in another colour
};

void Table(Renderer& r, int frame, bool labelChanges, bool clipAcross, bool feltMoves) {
    r.DrawImage(Picture("Textures/Table/bg_table", {feltMoves ? -3.f * frame : 0.f, 0, 400, 240}));
    r.DrawRect({20, 20, 160, 90}, {0, 0, 0, 96});
    r.DrawText(Label(labelChanges && frame >= 3 ? "Bet 250" : "Bet 200", {20, 20, 160, 40}));
    if (clipAcross) r.SetClip(RectF{200, 0, 120, 200});
    r.DrawImage(Picture("Textures/Table/wheel_base", {180, 20, 200, 200}));
    r.DrawImage(Picture("Textures/Table/wheel_front", {180, 20, 200, 200}, 7.5f * frame));
    r.DrawText(Label("17", {260, 40, 40, 30}, true));
    if (clipAcross) r.SetClip(std::nullopt);
}

const Case kCases[] = {
    {"a still frame", [](Renderer& r, int) { Table(r, 0, false, false, false); }, true},
    {"a turning wheel over a still table",
     [](Renderer& r, int f) { Table(r, f, false, false, false); }, true},
    {"a label in the still part changes",
     [](Renderer& r, int f) { Table(r, f, true, false, false); }, true},
    {"a clip set in the still part goes on into the turning one",
     [](Renderer& r, int f) { Table(r, f, false, true, false); }, true},
    {"the felt moves every frame", [](Renderer& r, int f) { Table(r, f, false, false, true); },
     false},
    {"the clear colour changes", [](Renderer& r, int) { Table(r, 0, false, false, false); }, true,
     5},
    {"a frame ends early, the next one draws more again",
     [](Renderer& r, int f) {
         r.DrawImage(Picture("Textures/Table/bg_table", {0, 0, 400, 240}));
         if (f % 3 != 1) r.DrawImage(Picture("Textures/Table/wheel_front", {180, 20, 200, 200}));
         if (f % 3 == 2) r.DrawText(Label("WIN", {0, 100, 400, 60}));
     },
     true},
    {"a start too small to keep",
     [](Renderer& r, int f) {
         r.DrawRect({0, 0, 40, 40}, {200, 0, 0, 255});
         r.DrawImage(Picture("Textures/Table/wheel_front", {180, 20, 200, 200}, 5.f * f));
     },
     false},
};

class KeptFrame : public ::testing::TestWithParam<Case> {};

TEST_P(KeptFrame, LooksExactlyAsDrawingEveryCall) {
    const Case& c = GetParam();
    OffscreenRenderer kept(400, 240, Assets()), drawn(400, 240, Assets());
    drawn.SetKeepUnchanged(false);
    for (int frame = 0; frame < 8; ++frame) {
        const Color clear = c.newClearAt >= 0 && frame >= c.newClearAt ? Color{9, 9, 60, 255}
                                                                       : Color{16, 60, 32, 255};
        for (OffscreenRenderer* r : {&kept, &drawn}) {
            r->BeginFrame(clear);
            c.scene(*r, frame);
            r->EndFrame();
        }
        ASSERT_EQ(FirstDifference(kept.surface(), drawn.surface()), "") << "frame " << frame;
    }
    EXPECT_EQ(drawn.FramesFromKept(), 0u);
    if (c.usesKept) {
        EXPECT_GE(kept.FramesFromKept(), 4u);
    } else {
        EXPECT_EQ(kept.FramesFromKept(), 0u);
    }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
    std::string n;
    for (const char* p = param.param.name; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Frames, KeptFrame, ::testing::ValuesIn(kCases), CaseName);

// The window backend keeps into a texture beside its own frame texture: a turning wheel over a
// still table looks the same kept or drawn, wherever SDL has a video driver.
TEST(KeptFrameWindow, KeepsTheStartOfTheFrameOnTheWindowToo) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the GL drivers' own leaks would fail the leak check";
#endif
    engine::RendererOptions options;
    options.mode = engine::RenderMode::Window;
    options.width = 400;
    options.height = 240;
    options.assetsRoot = Assets();
    auto kept = engine::WindowRenderer::Create(options);
    if (!kept) GTEST_SKIP() << "no video driver here";
    auto drawn = engine::WindowRenderer::Create(options);
    ASSERT_TRUE(drawn);
    drawn->SetKeepUnchanged(false);
    for (int frame = 0; frame < 6; ++frame) {
        for (engine::WindowRenderer* r : {kept.get(), drawn.get()}) {
            r->BeginFrame({16, 60, 32, 255});
            Table(*r, frame, frame == 4, true, false);
            r->EndFrame();
        }
    }
    const std::string dir = ::testing::TempDir();
    ASSERT_TRUE(kept->SaveScreenshot(dir + "/kept.png"));
    ASSERT_TRUE(drawn->SaveScreenshot(dir + "/drawn.png"));
    SDL_Surface* a = IMG_Load((dir + "/kept.png").c_str());
    SDL_Surface* b = IMG_Load((dir + "/drawn.png").c_str());
    ASSERT_TRUE(a && b);
    SDL_Surface* a32 = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* b32 = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(FirstDifference(a32, b32), "");
    EXPECT_GE(kept->FramesFromKept(), 3u);
    for (SDL_Surface* s : {a, b, a32, b32})
        SDL_FreeSurface(s);
}

// A screenshot in the middle of a frame shows the calls made so far, kept or not.
TEST(KeptFrameShots, AMidFrameScreenshotHasTheHeldCalls) {
    const std::string dir = ::testing::TempDir();
    OffscreenRenderer r(400, 240, Assets());
    for (int frame = 0; frame < 3; ++frame) {
        r.BeginFrame({16, 60, 32, 255});
        r.DrawRect({0, 0, 400, 240}, {200, 30, 30, 255});
        if (frame == 2) {
            ASSERT_TRUE(r.SaveScreenshot(dir + "/mid.png"));
        }
        r.EndFrame();
    }
    SDL_Surface* shot = IMG_Load((dir + "/mid.png").c_str());
    ASSERT_NE(shot, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(shot);
    ASSERT_NE(argb, nullptr);
    const uint32_t p = static_cast<const uint32_t*>(argb->pixels)[argb->w * 120 + 200];
    SDL_FreeSurface(argb);
    EXPECT_EQ(p & 0xffffffu, 0xc81e1eu);
}

// The demo scene drawn through the UI pass into a keeping and a drawing backend, frame by
// frame while its star turns; then a text in the still part changes and must show at once.
TEST(KeptFrameScene, TheDemoSceneLooksTheSameAndShowsAChangeInTheNextFrame) {
    engine::HeadlessSession s(640, 360);
    ASSERT_TRUE(engine::SceneManager::Load("Demo"));
    s.Frames(2);
    OffscreenRenderer kept(640, 360, Assets()), drawn(640, 360, Assets());
    drawn.SetKeepUnchanged(false);
    auto frame = [&] {
        s.Frames(1);
        for (OffscreenRenderer* r : {&kept, &drawn}) {
            r->BeginFrame({0, 0, 0, 255});
            engine::UiPass::Draw(*r);
            r->EndFrame();
        }
        return FirstDifference(kept.surface(), drawn.surface());
    };
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(frame(), "") << "still frame " << i;
    ASSERT_TRUE(s.Tap("Canvas/spinBtn"));  // the star turns for a while
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(frame(), "") << "turning frame " << i;
    EXPECT_GE(kept.FramesFromKept(), 15u);
    EXPECT_GT(kept.KeptCalls(), 0u);

    std::vector<uint32_t> before(static_cast<const uint32_t*>(kept.surface()->pixels),
                                 static_cast<const uint32_t*>(kept.surface()->pixels) + 640 * 360);
    auto* title = engine::World::Find("Canvas/title")->GetComponent<engine::Text>();
    ASSERT_NE(title, nullptr);
    title->text = "Changed";
    ASSERT_EQ(frame(), "");
    const auto* now = static_cast<const uint32_t*>(kept.surface()->pixels);
    int changed = 0;
    for (int y = 0; y < 100; ++y)  // the title's band at the top
        for (int x = 0; x < 640; ++x)
            changed += now[y * 640 + x] != before[static_cast<std::size_t>(y) * 640 + x];
    EXPECT_GT(changed, 200);
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(frame(), "") << "after the change " << i;
}

}  // namespace
