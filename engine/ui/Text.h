#pragma once
// A text in the node's rectangle: TrueType font by resource path, pixel size in layout units
// (scaled with the canvas), colour, alignment in the box, optional outline, wrapping to the
// box width. Not a raycast target unless asked (labels should not block the pointer). With
// bestFit a text that does not fit its box is drawn smaller, down to minFontSize, instead of
// spilling out or breaking a short label ("100K") onto two lines.
#include "engine/core/EnumNames.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::string_view names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                 "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                 "LowerLeft",  "LowerCenter",  "LowerRight"};
};

class Text : public Graphic {
  public:
    static constexpr const char* kDefaultFont = "Fonts/NotoSansCJK-Regular.ttc";

    Text() { raycastTarget = false; }

    std::string text;
    std::string font = kDefaultFont;
    int fontSize = 24;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool outline = false;
    Color outlineColor{0, 0, 0, 255};
    int outlineWidth = 1;
    bool bestFit = false;
    int minFontSize = 10;

    // The size the text needs in layout units (on one line, or wrapped to the box width).
    Vector2 PreferredSize() const;

    // The style it is drawn with at `scale` screen pixels per layout unit.
    TextStyle Style(float scale) const;
    // The size in layout units it is drawn at: fontSize, or less where bestFit shrinks it.
    int DrawnFontSize() const;

    void Draw(UiDrawContext& ctx) override;
    static void Fields(FieldTable& f);
};

}  // namespace engine
