#pragma once
// The drawing interface the UI components draw through. One per process; backends:
//   window   — an SDL window with an accelerated (or software) renderer,
//   offscreen — a software renderer into a surface, for screenshots in tests,
//   null     — draws nothing, measures text and pictures like the others do.
// The SDL backends keep the unchanged start of the frame in a texture (see SdlRenderer.h).
// Coordinates are screen pixels, origin top left, y down. Pictures (PNG or SVG) and fonts are
// named by resource path under the assets folder ("Textures/chip_100", "Fonts/...") and are
// cached by the backend (SVGs rasterised at the size they are drawn).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"

namespace engine {

struct PointF {
    float x = 0, y = 0;
    bool operator==(const PointF&) const = default;
};

struct SizeF {
    float w = 0, h = 0;
    bool operator==(const SizeF&) const = default;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const RectF&) const = default;
};

// A picture draw. `uv` selects the part of the picture to show (0..1 each way), which is how
// fill amounts and sprite-sheet frames are drawn; `pivot` is relative to `dst` (0..1) and is
// the centre of `rotationDeg` (clockwise on screen).
struct ImageDraw {
    std::string path;
    RectF dst;
    RectF uv{0, 0, 1, 1};
    float rotationDeg = 0;
    PointF pivot{0.5f, 0.5f};
    Color tint;
    bool flipX = false;
    bool flipY = false;
    bool operator==(const ImageDraw&) const = default;
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font;  // resource path, e.g. "Fonts/NotoSansCJK-Regular.ttc"
    int size = 24;     // pixel size as drawn (already scaled to the screen)
    Color color;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = false;             // wrap to the box width
    std::optional<Color> outline;  // drawn behind the text when set
    int outlineWidth = 1;
    bool operator==(const TextStyle&) const = default;
};

struct TextDraw {
    std::string text;  // UTF-8
    TextStyle style;
    RectF box;
    float rotationDeg = 0;
    PointF pivot{0.5f, 0.5f};
    bool operator==(const TextDraw&) const = default;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Called once per frame by the main loop, before and after all draws.
    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;

    virtual void DrawImage(const ImageDraw& draw) = 0;
    virtual void DrawRect(const RectF& rect, Color color) = 0;
    virtual void DrawText(const TextDraw& draw) = 0;

    // Clip later draws to `rect` (scroll views); nullopt clears the clip.
    virtual void SetClip(std::optional<RectF> rect) = 0;

    // Natural size of a picture in pixels (SVG: its view box); {0,0} when it cannot be loaded.
    virtual SizeF ImageSize(const std::string& path) = 0;
    // Size the text would take, on one line or wrapped to `wrapWidth` when > 0.
    virtual SizeF MeasureText(const std::string& text, const TextStyle& style,
                              float wrapWidth = 0) = 0;
    // What of `text` is drawn now, each character by a font that has its glyph: without the
    // characters no font draws or whose font is still on its way (tests read it).
    virtual std::string DrawnText(const std::string& text, const TextStyle& /*style*/) {
        return text;
    }

    // Makes a picture ready for its first draw at `drawn` size (pixels) and keeps it as long as
    // the renderer lives: for a big picture that must not cost a frame when it first shows.
    // A backend may make it over the next frames, one a frame, so that a scene asking for
    // several does not pay for all of them in one.
    virtual void Prepare(const std::string& /*path*/, SizeF /*drawn*/) {}
    // The same for a text style: its font opened and kept, the glyphs of `sample` made.
    virtual void PrepareText(const TextStyle& /*style*/, const std::string& /*sample*/) {}

    // Writes the last finished frame as a PNG. False (and a logged error) when this backend has
    // no pixels (null) or the file cannot be written.
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
};

}  // namespace engine
