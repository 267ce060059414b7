#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debugger.h"
#include "engine/core/LateAssets.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RendererFactory.h"
#include "engine/render/WindowRenderer.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::ImageDraw;
using engine::RectF;
using engine::TextDraw;

// Relative to the assets root, and used in the same form for copying the file and for naming the
// font in a text style.
const char* kFont = "Fonts/NotoSansCJK-Regular.ttc";
const Color kBlack{0, 0, 0, 255};

std::string Env(const char* name) {
    // getenv gives null for an unset variable, which must not reach the std::string constructor.
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A PNG read back from disk, for looking at single pixels.
class Png {
  public:
    explicit Png(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            // One fixed 32-bit layout, whatever the file holds, so that At can read a pixel as a
            // single number. If loading fails, surface_ stays null.
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Png() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    // Ask this first: the size and pixel readers below use surface_ without checking it.
    bool ok() const { return surface_ != nullptr; }
    int w() const { return surface_->w; }
    int h() const { return surface_->h; }
    Color At(int x, int y) const {
        // Rows are `pitch` bytes apart, which may be more than 4 * width, so the row is found in
        // bytes and only then read as 32-bit pixels. x and y are not checked against the size.
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        // ARGB8888 is defined on the number and not on its bytes in memory: alpha in the top 8
        // bits, then red, green and blue. The shifts therefore work on any byte order.
        return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)};
    }
    // Columns/rows holding a pixel brighter than `level` inside `area` (x0, y0, x1, y1 excl).
    struct Box {
        // Starts inside out, so the first bright pixel replaces all four bounds. A single one at
        // (5, 7) gives 5, 7, 6, 8, and x1 - x0 is the width.
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
        bool empty() const { return x1 < 0; }
    };
    Box Bright(int ax0, int ay0, int ax1, int ay1, int level = 128) const {
        Box b;
        for (int y = ay0; y < ay1; ++y) {
            for (int x = ax0; x < ax1; ++x) {
                const Color c = At(x, y);
                // One bright channel is enough, so pure blue counts as ink; alpha is not looked
                // at.
                if (c.r > level || c.g > level || c.b > level) {
                    b.x0 = std::min(b.x0, x);
                    b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x + 1);
                    b.y1 = std::max(b.y1, y + 1);
                }
            }
        }
        return b;
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

::testing::AssertionResult Near(Color actual, Color expected, int tolerance = 8) {
    // The channels are compared one by one, and alpha is left out. Taking int parameters keeps the
    // difference signed before abs.
    auto d = [](int a, int b) { return std::abs(a - b); };
    if (d(actual.r, expected.r) <= tolerance && d(actual.g, expected.g) <= tolerance &&
        d(actual.b, expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ") want ("
           << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ")";
}

class Rendering : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name in the folder keeps tests that run at the same time in separate
        // processes from deleting each other's files.
        dir_ = fs::temp_directory_path() /
               ("p38-render-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left the folder behind, and copy_file throws if its
        // target already exists.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Textures");
        fs::create_directories(dir_ / "Fonts");
        fs::copy_file(fs::path(Env("P38_TEST_DATA")) / "Textures/quarters.svg",
                      dir_ / "Textures/quarters.svg");
        // kFont already contains "Fonts/", so that folder must have been created before this copy.
        fs::copy_file(fs::path(Env("P38_ASSETS")) / kFont, dir_ / kFont);
        // A 4 x 2 PNG: top row yellow, bottom row magenta.
        SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        // Fills the whole surface yellow; the second fill then covers row 1, which leaves row 0 as
        // the yellow one.
        SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 255, 255, 0, 255));
        SDL_Rect bottom{0, 1, 4, 1};
        SDL_FillRect(png, &bottom, SDL_MapRGBA(png->format, 255, 0, 255, 255));
        IMG_SavePNG(png, (dir_ / "Textures/bars.png").c_str());
        SDL_FreeSurface(png);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<engine::Renderer> Make(engine::RenderMode mode, int w = 400, int h = 200) {
        engine::RendererOptions options;
        options.mode = mode;
        options.width = w;
        options.height = h;
        // Asset paths such as "Textures/quarters" are looked up below the temporary folder, so a
        // test sees just the files put there.
        options.assetsRoot = dir_.string();
        return engine::CreateRenderer(options);
    }

    // Draws one frame with `draw` and reads it back from a PNG.
    template <class F>
    std::unique_ptr<Png> Shoot(engine::Renderer& r, F draw) {
        // Clears to black first, so nothing of the previous shot remains when a test reuses its
        // renderer.
        r.BeginFrame(kBlack);
        draw(r);
        r.EndFrame();
        const std::string file = (dir_ / "shot.png").string();
        // EXPECT does not end the test, so a Png is returned even after a failed save. Each shot
        // overwrites the same file, which is fine because a Png holds its pixels in memory.
        EXPECT_TRUE(r.SaveScreenshot(file));
        return std::make_unique<Png>(file);
    }

    fs::path dir_;
};

TEST_F(Rendering, PicturesAreFoundWithOrWithoutExtensionAndKnowTheirSize) {
    // The renderer without pixels must know picture sizes as well, since layout can depend on
    // them.
    auto none = Make(engine::RenderMode::None);
    auto off = Make(engine::RenderMode::Offscreen);
    struct Case {
        const char* path;
        float w, h;
    };
    // The quarters picture is an SVG with a natural size of 100 x 50; the other is the 4 x 2 PNG
    // written by SetUp.
    const Case cases[] = {
        {"Textures/quarters", 100, 50},
        {"Textures/quarters.svg", 100, 50},
        {"Textures/bars", 4, 2},
        {"Textures/bars.png", 4, 2},
    };
    for (const auto& c : cases) {
        for (auto* r : {none.get(), off.get()}) {
            const engine::SizeF size = r->ImageSize(c.path);
            EXPECT_EQ(size.w, c.w) << c.path;
            EXPECT_EQ(size.h, c.h) << c.path;
        }
    }
}

TEST_F(Rendering, OffscreenDrawsPicturesWhereAndHowTheyAreAsked) {
    const Color red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0}, white{255, 255, 255};
    struct Probe {
        int x, y;
        Color expected;
    };
    struct Case {
        const char* name;
        ImageDraw draw;
        std::vector<Probe> probes;
    };
    // The quarters picture has red and blue on top, green and white below. Drawn at (100, 50) and
    // 200 x 100 in size, each quarter is 100 x 50 and their centres are the probes (150, 75),
    // (250, 75), (150, 125) and (250, 125).
    auto at = [](RectF dst) {
        ImageDraw d;
        d.path = "Textures/quarters";
        d.dst = dst;
        return d;
    };
    std::vector<Case> cases;
    cases.push_back({"plain",
                     at({100, 50, 200, 100}),
                     {{150, 75, red},
                      {250, 75, blue},
                      {150, 125, green},
                      {250, 125, white},
                      {90, 75, kBlack},
                      {310, 125, kBlack}}});
    {
        ImageDraw d = at({100, 50, 200, 100});
        // Left and right change places while top and bottom stay: blue moves to the upper left and
        // green to the lower right.
        d.flipX = true;
        cases.push_back({"flipped", d, {{150, 75, blue}, {250, 125, green}}});
    }
    {
        ImageDraw d = at({100, 50, 200, 100});
        d.rotationDeg = 180;  // about the centre
        cases.push_back({"turned", d, {{150, 75, white}, {250, 125, red}}});
    }
    {
        ImageDraw d = at({0, 0, 200, 100});
        d.rotationDeg = 90;  // clockwise about the top-left corner: ends up left of x 0
        d.pivot = {0, 0};
        cases.push_back({"turned about a corner", d, {{50, 50, kBlack}}});
    }
    {
        ImageDraw d = at({100, 50, 100, 100});
        // Given as x, y, width and height in fractions of the picture. The right half fills the
        // 100 wide box, so blue lies above white and nothing is drawn at x 250.
        d.uv = {0.5f, 0, 0.5f, 1};  // the right half only
        cases.push_back({"part", d, {{150, 75, blue}, {150, 125, white}, {250, 75, kBlack}}});
    }
    {
        ImageDraw d = at({100, 50, 200, 100});
        // Alpha 128 of 255 over black leaves about half of each channel: red 255 becomes 128.
        d.tint = {255, 255, 255, 128};
        cases.push_back({"half faded", d, {{150, 75, {128, 0, 0}}, {250, 125, {128, 128, 128}}}});
    }
    {
        ImageDraw d = at({100, 50, 200, 100});
        // The tint multiplies channel by channel: white turns green, while red has no green to
        // keep and turns black.
        d.tint = {0, 255, 0, 255};
        cases.push_back({"tinted green", d, {{250, 125, green}, {150, 75, kBlack}}});
    }
    {
        ImageDraw d;
        d.path = "Textures/bars";
        d.dst = {0, 0, 40, 20};
        // Each source row is 10 pixels high here. Pixel rows 4 and 16 lie on the outer side of the
        // row centres at 5 and 15, where smooth scaling mixes in nothing of the other row.
        cases.push_back({"png scaled up", d, {{20, 4, {255, 255, 0}}, {20, 16, {255, 0, 255}}}});
    }
    // One renderer serves all the cases, so flip, tint or rotation left over from one draw would
    // show up in the next.
    auto r = Make(engine::RenderMode::Offscreen);
    for (const auto& c : cases) {
        auto png = Shoot(*r, [&](engine::Renderer& x) { x.DrawImage(c.draw); });
        ASSERT_TRUE(png->ok());
        for (const auto& p : c.probes) {
            EXPECT_TRUE(Near(png->At(p.x, p.y), p.expected, 12))
                << c.name << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(Rendering, SvgsAreRasterisedAtTheirDrawnSizeAndStaySharp) {
    auto r = Make(engine::RenderMode::Offscreen, 2560, 1440);
    auto png = Shoot(*r, [](engine::Renderer& x) {
        ImageDraw d;
        d.path = "Textures/quarters";
        // 20 times the natural 100 x 50, so the quarters meet at x 1000 and y 500.
        d.dst = {0, 0, 2000, 1000};
        x.DrawImage(d);
    });
    ASSERT_TRUE(png->ok());
    EXPECT_EQ(png->w(), 2560);
    // A picture 20 times its natural size still has a hard edge between its halves.
    EXPECT_TRUE(Near(png->At(998, 200), {255, 0, 0}, 4));
    // Two pixels either side of the edge must already be pure. A 100 pixel wide raster stretched
    // 20 times would blend the colours over about 20 pixels here.
    EXPECT_TRUE(Near(png->At(1002, 200), {0, 0, 255}, 4));
    EXPECT_TRUE(Near(png->At(500, 498), {255, 0, 0}, 4));
    EXPECT_TRUE(Near(png->At(500, 502), {0, 255, 0}, 4));
}

TEST_F(Rendering, APictureThatStaysPutIsRasterisedAtExactlyItsSize) {
    // Stripes one pixel wide survive only an exact raster: a rounded-up one scaled down to
    // the drawn size blurs, merges or drops some of them.
    fs::copy_file(fs::path(Env("P38_TEST_DATA")) / "Textures/stripes.svg",
                  dir_ / "Textures/stripes.svg");
    ImageDraw d;
    d.path = "Textures/stripes";
    // The fraction in x is deliberate: the picture has to land on whole pixels, starting at column
    // 10, or each stripe would be spread over two columns.
    d.dst = {10.3f, 20, 100, 10};
    // One frame (a screenshot of a headless session), a few steady frames, and the frames
    // after a scale animation has come to rest.
    for (int frames : {1, 3, -1}) {
        auto r = Make(engine::RenderMode::Offscreen);
        std::unique_ptr<Png> png;
        if (frames < 0) {
            for (int f = 0; f <= 20; ++f) {
                ImageDraw grow = d;
                // From 50 to 100 wide in 21 frames, so the last one already has the final size.
                // The rasters made on the way must not be what is shown at rest.
                grow.dst.w = 50 + 2.5f * f;
                grow.dst.h = grow.dst.w / 10;
                png = Shoot(*r, [&](engine::Renderer& x) { x.DrawImage(grow); });
            }
            // Two more frames at the resting size. `frames` is the loop's own copy, so changing it
            // does not affect the list of cases.
            frames = 2;
        }
        for (int frame = 0; frame < frames; ++frame) {
            png = Shoot(*r, [&](engine::Renderer& x) { x.DrawImage(d); });
        }
        int wrong = 0;
        for (int x = 0; x < 100; ++x) {
            // Row 25 is the middle of the 10 pixel high picture. Even columns must be dark and odd
            // ones bright; the limits 40 and 215 leave blurred, in-between values counted as
            // wrong.
            const Color c = png->At(10 + x, 25);
            wrong += x % 2 == 0 ? c.r > 40 : c.r < 215;
        }
        EXPECT_EQ(wrong, 0) << frames << " frames";
    }
}

TEST_F(Rendering, TextIsAlignedInItsBoxWithItsOutline) {
    struct Case {
        engine::TextAlign align;
        engine::TextVAlign valign;
        // Ranges and not exact numbers, because the space around the glyphs and the line height
        // come from the font.
        int expectX0Min, expectX0Max;  // where the ink starts, box 40..360
        int expectY0Min, expectY0Max;  // box 20..180
    };
    const Case cases[] = {
        {engine::TextAlign::Left, engine::TextVAlign::Top, 40, 48, 20, 40},
        {engine::TextAlign::Center, engine::TextVAlign::Middle, 120, 185, 70, 100},
        {engine::TextAlign::Right, engine::TextVAlign::Bottom, 200, 320, 130, 180},
    };
    auto r = Make(engine::RenderMode::Offscreen);
    for (const auto& c : cases) {
        TextDraw t;
        t.text = "Bet 100";
        t.style.font = kFont;
        t.style.size = 32;
        t.style.color = {255, 255, 255, 255};
        t.style.align = c.align;
        t.style.valign = c.valign;
        t.box = {40, 20, 320, 160};
        auto png = Shoot(*r, [&](engine::Renderer& x) { x.DrawText(t); });
        ASSERT_TRUE(png->ok());
        const auto ink = png->Bright(0, 0, 400, 200);
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.x0, c.expectX0Min) << static_cast<int>(c.align);
        EXPECT_LE(ink.x0, c.expectX0Max) << static_cast<int>(c.align);
        EXPECT_GE(ink.y0, c.expectY0Min) << static_cast<int>(c.valign);
        EXPECT_LE(ink.y0, c.expectY0Max) << static_cast<int>(c.valign);
        // 40 + 320: whatever the alignment, the ink may not run out of the right side of the box.
        EXPECT_LE(ink.x1, 360);
        const engine::SizeF size = r->MeasureText(t.text, t.style);
        // Measuring and drawing must agree; the 6 pixels allow for the space beside the first and
        // last glyph, which is measured but holds no ink.
        EXPECT_NEAR(ink.x1 - ink.x0, size.w, 6);
    }

    // An outline shows its own colour around the white letters.
    TextDraw t;
    t.text = "0";
    t.style.font = kFont;
    t.style.size = 80;
    t.style.outline = Color{255, 0, 0, 255};
    t.style.outlineWidth = 3;
    t.box = {0, 0, 400, 200};
    auto png = Shoot(*r, [&](engine::Renderer& x) { x.DrawText(t); });
    int red = 0, white = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 400; ++x) {
            const Color c = png->At(x, y);
            // Strict limits on purpose: the blended pixels between letter and outline count as
            // neither red nor white.
            if (c.r > 200 && c.g < 60) ++red;
            if (c.r > 200 && c.g > 200 && c.b > 200) ++white;
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 100);

    // A wrapped text that just fits on one line keeps its outline on that one line too.
    t.text = "Bet 700";
    t.style.size = 20;
    t.style.wrap = true;
    t.style.outlineWidth = 2;
    // Measured without a wrap width, so this is the size of the text on a single line.
    const engine::SizeF fits = r->MeasureText(t.text, t.style);
    // Rounded up to whole pixels, which leaves less than one spare. An outline is wider than its
    // letters, so wrapping it by its own width would push "700" onto a second line.
    t.box = {100, 50, std::ceil(fits.w), 100};
    png = Shoot(*r, [&](engine::Renderer& x) { x.DrawText(t); });
    int top = 200, bottom = -1;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 400; ++x) {
            // Red is high in the white letters and in the red outline, so the rows found here span
            // both.
            if (png->At(x, y).r > 100) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // One line with its outline stays below 1.4 line heights, while ink on a second line would go
    // beyond that.
    EXPECT_LT(bottom - top, fits.h * 1.4f) << "outline wrapped onto a second line";
}

TEST_F(Rendering, MeasuringIsTheSameWithoutPixels) {
    auto none = Make(engine::RenderMode::None);
    auto off = Make(engine::RenderMode::Offscreen);
    engine::TextStyle style;
    style.font = kFont;
    style.size = 24;
    // The mixed scripts make sure that measuring copes with text beyond Latin letters, for which
    // the font has glyphs as well.
    const std::string longText = "Place your bets on red or black, odd or even, 你好";
    for (auto* r : {none.get(), off.get()}) {
        const engine::SizeF one = r->MeasureText("8", style);
        const engine::SizeF many = r->MeasureText("8888", style);
        const engine::SizeF line = r->MeasureText(longText, style);
        const engine::SizeF wrapped = r->MeasureText(longText, style, 200);
        const engine::SizeF twoLines = r->MeasureText("a\nb", style);
        EXPECT_GT(one.w, 0);
        // Digits add up to within 2 pixels of four single ones, which leaves room for rounding.
        EXPECT_NEAR(many.w, 4 * one.w, 2);
        EXPECT_LE(wrapped.w, 200);
        EXPECT_GE(wrapped.h, 2 * line.h);
        // A newline breaks the line even when no wrap width is given.
        EXPECT_GE(twoLines.h, 2 * one.h - 2);
        EXPECT_EQ(r->MeasureText("", style).w, 0);
    }
    // Equal heights mean the same number of lines in both modes, so a layout tested without pixels
    // also holds when drawn.
    EXPECT_EQ(none->MeasureText(longText, style, 200).h, off->MeasureText(longText, style, 200).h);
}

TEST_F(Rendering, MissingPicturesAndFontsAreLoggedOnceAndDrawNothing) {
    for (auto mode : {engine::RenderMode::None, engine::RenderMode::Offscreen}) {
        auto r = Make(mode);
        std::string log;
        {
            engine::LogCapture capture;
            // Over three frames the missing picture is asked for six times, by drawing and by
            // asking its size, and the font likewise. One message each shows that failures are
            // remembered and not reported again.
            for (int frame = 0; frame < 3; ++frame) {
                r->BeginFrame(kBlack);
                ImageDraw d;
                d.path = "Textures/nothing_here";
                d.dst = {0, 0, 100, 100};
                r->DrawImage(d);
                TextDraw t;
                t.text = "hello";
                t.style.font = "Fonts/Missing";
                t.box = {0, 0, 200, 100};
                r->DrawText(t);
                // A missing picture or font measures zero and does not stop the frame.
                EXPECT_EQ(r->ImageSize("Textures/nothing_here").w, 0);
                EXPECT_EQ(r->MeasureText("hello", t.style).w, 0);
                r->EndFrame();
            }
            // Copied out while the capture is alive, so the checks after the block can use the
            // text.
            for (const auto& line : capture.lines())
                log += line.text + "\n";
        }
        // Counts places where the name occurs, not lines, so one message naming the path twice
        // would also fail.
        auto count = [&](const std::string& what) {
            std::size_t n = 0;
            for (auto pos = log.find(what); pos != std::string::npos; pos = log.find(what, pos + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(count("Textures/nothing_here"), 1u) << log;
        EXPECT_EQ(count("Fonts/Missing"), 1u) << log;
        if (mode == engine::RenderMode::Offscreen) {
            const std::string file = (dir_ / "missing.png").string();
            ASSERT_TRUE(r->SaveScreenshot(file));
            Png shot(file);
            // Level 8 lets almost nothing through: not even a faint placeholder may appear.
            EXPECT_TRUE(shot.Bright(0, 0, 400, 200, 8).empty());
        } else {
            engine::LogCapture capture;
            // Without pixels there is nothing to save: the call reports false and logs an error
            // that names the file.
            EXPECT_FALSE(r->SaveScreenshot((dir_ / "none.png").string()));
            EXPECT_TRUE(capture.ContainsError("none.png"));
        }
    }
}

TEST_F(Rendering, ClipKeepsDrawsInsideIt) {
    auto r = Make(engine::RenderMode::Offscreen);
    auto png = Shoot(*r, [](engine::Renderer& x) {
        x.SetClip(RectF{100, 50, 100, 50});
        // Covers the whole screen, so the white that remains shows exactly where the clip was.
        x.DrawRect({0, 0, 400, 200}, {255, 255, 255, 255});
        // An empty clip differs from having none: taken as no clip, the red fill would cover the
        // screen and the ink would start at (0, 0). Only nullopt lifts the clip.
        x.SetClip(RectF{0, 0, 0, 0});  // an empty clip shows nothing
        x.DrawRect({0, 0, 400, 200}, {255, 0, 0, 255});
        x.SetClip(std::nullopt);
        x.DrawRect({300, 150, 10, 10}, {0, 0, 255, 255});
    });
    // Ends at (300, 150) to leave out the blue square, which starts right there and is checked by
    // itself.
    const auto ink = png->Bright(0, 0, 300, 150);
    EXPECT_EQ(ink.x0, 100);
    EXPECT_EQ(ink.y0, 50);
    EXPECT_EQ(ink.x1, 200);
    EXPECT_EQ(ink.y1, 100);
    EXPECT_TRUE(Near(png->At(305, 155), {0, 0, 255}));
}

TEST_F(Rendering, TextTexturesNotDrawnForAWhileAreDropped) {
    engine::OffscreenRenderer r(200, 100, dir_.string());
    TextDraw t;
    t.style.font = kFont;
    t.style.size = 16;
    t.box = {0, 0, 200, 100};
    // Draws 401 different strings in all. If each texture were kept, the count would end at 401,
    // so staying below 250 proves that old ones are dropped.
    for (int frame = 0; frame < 400; ++frame) {
        r.BeginFrame(kBlack);
        t.text = std::to_string(frame);  // a counter: a new string every frame
        r.DrawText(t);
        // Drawn in each frame, so this one is never idle and must still be in the cache at the
        // end.
        t.text = "Balance";
        r.DrawText(t);
        r.EndFrame();
    }
    EXPECT_LT(r.CachedTextCount(), 250u);
    EXPECT_GE(r.CachedTextCount(), 1u);
}

// Wherever SDL has some video driver (a display, xvfb, or its own offscreen one).
TEST_F(Rendering, AWindowSavesItsLastFinishedFrame) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the GL drivers' own leaks would fail the leak check";
#endif
    engine::RendererOptions options;
    options.mode = engine::RenderMode::Window;
    options.width = 320;
    options.height = 200;
    options.assetsRoot = dir_.string();
    auto window = engine::WindowRenderer::Create(options);
    // Create gives null where no window can be opened, and the skip also returns from the test, so
    // the code below can use the pointer.
    if (!window) GTEST_SKIP() << "no video driver here";
    EXPECT_GE(window->Width(), 320);  // drawable pixels: more on a HiDPI screen
    for (int frame = 0; frame < 2; ++frame) {
        window->BeginFrame(kBlack);
        // The left half is blue in the first frame and red in the second, so a screenshot showing
        // the earlier frame would be caught by its colour.
        window->DrawRect({0, 0, 160, 200},
                         frame == 0 ? Color{0, 0, 255, 255} : Color{255, 0, 0, 255});
        ImageDraw d;
        d.path = "Textures/quarters";
        d.dst = {160, 0, 160, 80};
        window->DrawImage(d);
        window->EndFrame();
    }
    const std::string file = (dir_ / "window.png").string();
    // Asked for after EndFrame, when SDL no longer guarantees the contents of the back buffer it
    // has just presented.
    ASSERT_TRUE(window->SaveScreenshot(file));
    Png png(file);
    ASSERT_TRUE(png.ok());
    // Turns the 320 wide drawing coordinates into real pixels: with 640 drawable pixels k is 2,
    // and the point (80, 100) is read at (160, 200).
    const float k = static_cast<float>(window->Width()) / 320;
    EXPECT_TRUE(Near(png.At(static_cast<int>(80 * k), static_cast<int>(100 * k)), {255, 0, 0}));
    // The picture's quarters are 80 x 40 here, so (200, 20) is the centre of the red one and (280,
    // 20) that of the blue one; (280, 150) lies below the picture.
    EXPECT_TRUE(Near(png.At(static_cast<int>(200 * k), static_cast<int>(20 * k)), {255, 0, 0}, 12));
    EXPECT_TRUE(Near(png.At(static_cast<int>(280 * k), static_cast<int>(20 * k)), {0, 0, 255}, 12));
    EXPECT_TRUE(Near(png.At(static_cast<int>(280 * k), static_cast<int>(150 * k)), kBlack));
}

TEST_F(Rendering, ATextChangingColourKeepsOneTextureAndShowsTheColour) {
    engine::OffscreenRenderer r(200, 100, dir_.string());
    TextDraw t;
    t.text = "WIN";
    t.style.font = kFont;
    t.style.size = 48;
    t.style.outline = Color{0, 0, 255, 255};
    t.box = {0, 0, 200, 100};
    for (int frame = 0; frame <= 60; ++frame) {
        r.BeginFrame(kBlack);
        // Multiplied as int before the cast, since 255 * 60 does not fit in a byte. Runs from 0 to
        // exactly 255, so the last frame is pure green.
        const auto v = static_cast<uint8_t>(255 * frame / 60);  // a colour tween
        t.style.color = {static_cast<uint8_t>(255 - v), v, 0, 255};
        r.DrawText(t);
        r.EndFrame();
    }
    // After 61 colours there is still one texture, so the colour cannot be part of what a cached
    // text is found by.
    EXPECT_EQ(r.CachedTextCount(), 1u);
    const std::string file = (dir_ / "green.png").string();
    ASSERT_TRUE(r.SaveScreenshot(file));
    Png png(file);
    int green = 0, red = 0, blue = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Color c = png.At(x, y);
            green += c.g > 200 && c.r < 40 && c.b < 40;
            red += c.r > 100;
            blue += c.b > 200 && c.g < 40;
        }
    }
    EXPECT_GT(green, 200);  // the last colour, fully green
    // The first frame was pure red; anything left of the earlier colours would show here.
    EXPECT_EQ(red, 0);
    EXPECT_GT(blue, 50);  // its outline
}

// A font whose full form comes later (the browser's first load has it cut to the English
// screens): a text it has no glyphs for is not drawn (no empty boxes) until the full font
// lands, then it is; a text it has glyphs for is drawn all along.
TEST_F(Rendering, ATextWaitsForItsLateFontInsteadOfShowingBoxes) {
    const fs::path first =
        fs::path(Env("P38_BUILD_DIR")) / "web-fonts/first" / fs::path(kFont).filename();
    ASSERT_TRUE(fs::is_regular_file(first)) << "the desktop build makes the browser's fonts";
    fs::copy_file(first, dir_ / kFont, fs::copy_options::overwrite_existing);
    engine::LateAssets::Reset();
    engine::LateAssets::Expect(kFont);
    engine::OffscreenRenderer r(400, 200, dir_.string());
    engine::TextStyle style;
    style.font = kFont;
    style.size = 40;
    style.color = {255, 255, 255, 255};
    auto ink = [&](const std::string& text) {
        TextDraw t;
        t.text = text;
        t.style = style;
        t.box = {0, 0, 400, 200};
        return Shoot(r, [&](engine::Renderer& x) { x.DrawText(t); })->Bright(0, 0, 400, 200).x1;
    };
    EXPECT_GT(ink("Bet"), 0);
    EXPECT_EQ(ink("确定"), -1) << "drawn with the first load's font";
    EXPECT_EQ(r.MeasureText("确定", style).w, 0);
    fs::copy_file(fs::path(Env("P38_ASSETS")) / kFont, dir_ / kFont,
                  fs::copy_options::overwrite_existing);
    engine::LateAssets::Arrived(kFont);
    EXPECT_GT(ink("确定"), 0);
    EXPECT_GT(r.MeasureText("确定", style).w, 40);
    EXPECT_FALSE(engine::LateAssets::Pending(kFont));
    engine::LateAssets::Reset();
}

// A number shrinking from 288 px to 72 px (a tween on its scale), then resting: a few stepped
// sizes while it moves, each drawn at the size asked, and at rest exactly its own size.
TEST_F(Rendering, AShrinkingTextUsesAFewSizesAndRestsAtItsOwn) {
    const std::string shot = (dir_ / "text.png").string();
    auto inkHeight = [&](engine::OffscreenRenderer& r) {
        EXPECT_TRUE(r.SaveScreenshot(shot));
        Png png(shot);
        const auto ink = png.Bright(0, 0, 400, 400);
        return ink.y1 - ink.y0;
    };
    auto alone = [&](int size) {  // the same text drawn once at `size`, by a fresh renderer
        engine::OffscreenRenderer fresh(400, 400, dir_.string());
        TextDraw t;
        t.text = "8";
        t.style.font = kFont;
        t.style.size = size;
        t.style.align = engine::TextAlign::Center;
        t.style.valign = engine::TextVAlign::Middle;
        t.box = {0, 0, 400, 400};
        fresh.BeginFrame(kBlack);
        fresh.DrawText(t);
        fresh.EndFrame();
        return inkHeight(fresh);
    };
    engine::OffscreenRenderer r(400, 400, dir_.string());
    TextDraw t;
    t.text = "8";
    t.style.font = kFont;
    t.style.align = engine::TextAlign::Center;
    t.style.valign = engine::TextVAlign::Middle;
    t.box = {0, 0, 400, 400};
    for (int frame = 0; frame <= 40; ++frame) {
        t.style.size = 288 - 216 * frame / 40;
        r.BeginFrame(kBlack);
        r.DrawText(t);
        r.EndFrame();
        if (frame == 25) {  // mid-way, drawn from a bigger stepped size
            const int asked = alone(t.style.size);
            EXPECT_NEAR(inkHeight(r), asked, asked / 10 + 1);
        }
    }
    EXPECT_LE(r.CachedTextCount(), 8u);
    for (int frame = 0; frame < 3; ++frame) {
        r.BeginFrame(kBlack);
        r.DrawText(t);
        r.EndFrame();
    }
    EXPECT_EQ(inkHeight(r), alone(72));
}

TEST_F(Rendering, AGrowingSvgIsRasterisedAtAFewSizesOnly) {
    engine::OffscreenRenderer r(400, 200, dir_.string());
    ImageDraw d;
    d.path = "Textures/quarters";
    for (int frame = 0; frame <= 100; ++frame) {
        r.BeginFrame(kBlack);
        // From 1 to 3, so 101 frames ask for 101 different widths between 100 and 300.
        const float scale = 1 + 2 * static_cast<float>(frame) / 100;  // a scale-up animation
        d.dst = {0, 0, 100 * scale, 50 * scale};
        r.DrawImage(d);
        r.EndFrame();
    }
    // A raster per frame would make 101, which the upper limit rules out; the lower one rules out
    // stretching a single small raster all the way.
    EXPECT_LE(r.CachedPictureCount(), 16u);
    EXPECT_GE(r.CachedPictureCount(), 4u);
}

// A big picture punching up to twice its size draws from the raster it has (no frame pays for
// a big new raster), gets its own size's raster once it rests, and is still made when it shows
// again after half a minute unseen.
TEST_F(Rendering, ABigGrowingPictureDrawsFromItsRasterAndIsKeptWhileUnseen) {
    engine::OffscreenRenderer r(1600, 800, dir_.string());
    ImageDraw d;
    d.path = "Textures/quarters";
    auto frame = [&](float width) {
        r.BeginFrame(kBlack);
        if (width > 0) {
            d.dst = {0, 0, width, width / 2};
            r.DrawImage(d);
        }
        r.EndFrame();
    };
    frame(800);
    frame(800);
    ASSERT_EQ(r.CachedPictureCount(), 1u);
    for (int i = 1; i <= 6; ++i)
        frame(800 + 800 * static_cast<float>(i) / 6);
    EXPECT_EQ(r.CachedPictureCount(), 1u) << "scaled up while it grows";
    frame(1600);
    EXPECT_EQ(r.CachedPictureCount(), 2u) << "its own size once it rests";
    for (int i = 0; i < 1200; ++i)
        frame(0);
    EXPECT_EQ(r.CachedPictureCount(), 2u) << "unseen a while, well within what is kept";
}

// Texts of several sizes and outlines drawn in turn (one open face per font, its size set for
// each) come out exactly as each drawn alone by a fresh renderer.
TEST_F(Rendering, TextsOfManySizesInTurnLookAsEachAlone) {
    struct Case {
        int size;
        int outline;  // 0: none
    } cases[] = {{18, 2}, {40, 0}, {18, 0}, {64, 3}, {40, 1}, {18, 2}};
    auto draw = [&](engine::OffscreenRenderer& r, const Case& c, const std::string& shot) {
        TextDraw t;
        t.text = "Level 12 升级";
        t.style.font = kFont;
        t.style.size = c.size;
        t.style.color = {255, 255, 255, 255};
        if (c.outline > 0) {
            t.style.outline = Color{200, 40, 40, 255};
            t.style.outlineWidth = c.outline;
        }
        t.box = {0, 0, 400, 120};
        for (int frame = 0; frame < 2; ++frame) {  // at rest: drawn at exactly its size
            r.BeginFrame(kBlack);
            r.DrawText(t);
            r.EndFrame();
        }
        EXPECT_TRUE(r.SaveScreenshot(shot));
    };
    auto pixels = [](const std::string& shot) {
        Png png(shot);
        std::vector<uint32_t> all;
        for (int y = 0; y < png.h(); ++y)
            for (int x = 0; x < png.w(); ++x) {
                const Color c = png.At(x, y);
                all.push_back(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
            }
        return all;
    };
    engine::OffscreenRenderer inTurn(400, 120, dir_.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << " px, outline " << c.outline);
        const std::string a = (dir_ / "in-turn.png").string(), b = (dir_ / "alone.png").string();
        draw(inTurn, c, a);
        engine::OffscreenRenderer alone(400, 120, dir_.string());
        draw(alone, c, b);
        EXPECT_TRUE(pixels(a) == pixels(b));
    }
}

}  // namespace

namespace {

// A result sign: prepared at four times its size, then shrinking to its own size and resting.
// Several prepares asked in one frame are made one a frame after it; one drawn before its turn
// is made at its draw, at the size prepared.
TEST_F(Rendering, PreparesAreSpreadOverTheNextFrames) {
    engine::OffscreenRenderer r(400, 200, dir_.string());
    r.Prepare("Textures/quarters", {400, 200});
    r.Prepare("Textures/quarters", {200, 100});
    r.Prepare("Textures/quarters", {100, 50});
    r.BeginFrame(kBlack);
    r.EndFrame();
    EXPECT_EQ(r.CachedPictureCount(), 1u);
    EXPECT_TRUE(r.Preparing());
    r.BeginFrame(kBlack);
    ImageDraw d;
    d.path = "Textures/quarters";
    d.dst = {0, 0, 100, 50};
    r.DrawImage(d);  // the two still queued are made now
    r.EndFrame();
    EXPECT_EQ(r.CachedPictureCount(), 3u);
    EXPECT_FALSE(r.Preparing());
}

// A label prepared at four times its size that first shows a frame into its shrinking (a slow
// device's long frame) is drawn from the prepared raster, a hair too wide, rather than costing
// a raster of its own; a size well off it still gets its own.
TEST_F(Rendering, APreparedRasterServesAFirstSightAHairSmaller) {
    engine::OffscreenRenderer r(400, 200, dir_.string());
    ImageDraw d;
    d.path = "Textures/quarters";
    r.Prepare(d.path, {400, 200});
    r.BeginFrame(kBlack);
    r.EndFrame();
    ASSERT_EQ(r.CachedPictureCount(), 1u);
    auto firstSight = [&](float width) {
        for (int frame = 0; frame < 3; ++frame) {  // unseen for a while
            r.BeginFrame(kBlack);
            r.EndFrame();
        }
        r.BeginFrame(kBlack);
        d.dst = {0, 0, width, width / 2};
        r.DrawImage(d);
        r.EndFrame();
    };
    firstSight(396);
    EXPECT_EQ(r.CachedPictureCount(), 1u);
    firstSight(300);
    EXPECT_EQ(r.CachedPictureCount(), 2u);
}

TEST_F(Rendering, APreparedPictureIsReadyAtItsFirstDrawKeptIdleAndShrinksWithoutNewRasters) {
    engine::OffscreenRenderer r(400, 200, dir_.string());
    ImageDraw d;
    d.path = "Textures/quarters";
    r.Prepare(d.path, {400, 200});
    EXPECT_EQ(r.CachedPictureCount(), 0u) << "made at the end of a frame, not in the asking one";
    r.BeginFrame(kBlack);
    r.EndFrame();
    EXPECT_EQ(r.CachedPictureCount(), 1u);
    // Long idle: other pictures would be dropped by now.
    for (int frame = 0; frame < 1200; ++frame) {
        r.BeginFrame(kBlack);
        r.EndFrame();
    }
    ASSERT_EQ(r.CachedPictureCount(), 1u);
    // Shrinking from 400 to 200 wide draws from the prepared raster: no new one is made.
    for (int frame = 0; frame <= 20; ++frame) {
        r.BeginFrame(kBlack);
        const float scale = 4 - 2 * static_cast<float>(frame) / 20;
        d.dst = {0, 0, 100 * scale, 50 * scale};
        r.DrawImage(d);
        r.EndFrame();
    }
    EXPECT_EQ(r.CachedPictureCount(), 1u);
    // Further down it is more than twice the size asked for: a new raster, then its own size.
    for (int frame = 0; frame <= 20; ++frame) {
        r.BeginFrame(kBlack);
        const float scale = 2 - static_cast<float>(frame) / 20;
        d.dst = {0, 0, 100 * scale, 50 * scale};
        r.DrawImage(d);
        r.EndFrame();
    }
    EXPECT_GE(r.CachedPictureCount(), 2u);
    EXPECT_LE(r.CachedPictureCount(), 5u);
}

}  // namespace

namespace {

// On a window the first sight of a big picture draws a half-size stand-in in its place and the
// frame asks for nothing more (a prepare of another picture it draws waits its turn too); the
// exact raster replaces the stand-in at its turn, and a stand-in whose picture is no longer
// drawn is dropped unsharpened.
TEST_F(Rendering, ABigPictureIsFirstDrawnFromAStandInAndSharpenedAtItsTurn) {
    std::ofstream(dir_ / "Textures/panel.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
        << R"(<rect width="40" height="20" fill="#ffff00"/></svg>)";
    engine::OffscreenRenderer r(1000, 500, dir_.string());
    r.SetStandIns(true);
    ImageDraw big;
    big.path = "Textures/quarters";
    big.dst = {0, 0, 800, 400};
    ImageDraw panel;
    panel.path = "Textures/panel";
    panel.dst = {800, 0, 200, 100};
    r.Prepare(panel.path, {300, 150});
    auto frame = [&] {
        return Shoot(r, [&](engine::Renderer& x) {
            x.DrawImage(big);
            x.DrawImage(panel);
        });
    };
    auto first = frame();
    EXPECT_TRUE(Near(first->At(200, 100), {255, 0, 0})) << "the stand-in is drawn in its place";
    EXPECT_TRUE(Near(first->At(600, 300), {255, 255, 255}));
    EXPECT_TRUE(Near(first->At(900, 50), {255, 255, 0}));
    EXPECT_EQ(r.CachedPictureCount(), 2u) << "the stand-in and the panel as drawn: no prepare";
    frame();
    EXPECT_EQ(r.CachedPictureCount(), 3u) << "the prepare made at its turn";
    frame();
    EXPECT_FALSE(r.Preparing());
    EXPECT_EQ(r.CachedPictureCount(), 3u) << "the exact raster in the stand-in's place";
    auto sharp = frame();
    EXPECT_TRUE(Near(sharp->At(399, 100), {255, 0, 0}, 4));
    EXPECT_TRUE(Near(sharp->At(400, 100), {0, 0, 255}, 4));

    // Small pictures are drawn exactly at once; a stand-in left behind is not sharpened.
    engine::OffscreenRenderer other(1000, 500, dir_.string());
    other.SetStandIns(true);
    ImageDraw small = big;
    small.dst = {0, 0, 200, 100};
    auto draw = [&](const ImageDraw* d) {
        other.BeginFrame(kBlack);
        if (d) other.DrawImage(*d);
        other.EndFrame();
    };
    draw(&small);
    EXPECT_FALSE(other.Preparing());
    for (int idle = 0; idle < 3; ++idle)
        draw(nullptr);  // out of sight: its next draw is a first sight again
    draw(&big);
    EXPECT_TRUE(other.Preparing());
    draw(nullptr);
    EXPECT_FALSE(other.Preparing());
    EXPECT_EQ(other.CachedPictureCount(), 1u) << "only the small one's raster";
}

}  // namespace
