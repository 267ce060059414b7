/*
 * Turns the text fields into a renderer style and draws the text in the node's box. Draw asks
 * Style for pixels at the node's scale, and Style asks DrawnFontSize for the size in layout units.
 * Best fit is thus settled in layout units first and scaled afterwards; PreferredSize goes the
 * same way at scale 1.
 */
#include "engine/ui/Text.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/UiPass.h"

#include <algorithm>
#include <cmath>

namespace engine {

TextStyle Text::Style(float scale) const {
    TextStyle s;
    s.font = font;
    s.size = std::max(1, static_cast<int>(std::lround(DrawnFontSize() * scale)));
    s.wrap = wrap;
    // The anchors run row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives Right and 5
    // / 3 = 1 gives Middle.
    const int a = static_cast<int>(alignment);
    s.align = a % 3 == 0 ? TextAlign::Left : a % 3 == 1 ? TextAlign::Center : TextAlign::Right;
    s.valign = a / 3 == 0 ? TextVAlign::Top : a / 3 == 1 ? TextVAlign::Middle : TextVAlign::Bottom;
    if (outline) {
        s.outline = outlineColor;
        s.outlineWidth = std::max(1, static_cast<int>(std::lround(outlineWidth * scale)));
    }
    return s;
}

int Text::DrawnFontSize() const {
    Renderer* r = UiPass::renderer;
    // Without a renderer nothing can be measured, so the full size is returned.
    if (!bestFit || !r || text.empty() || fontSize <= minFontSize) return fontSize;
    const Rect box = rect().rect();
    auto measure = [&](int size) {
        TextStyle s;
        s.font = font;
        s.size = size;
        s.wrap = wrap;
        return r->MeasureText(text, s, wrap ? box.width : 0);
    };
    auto fits = [&](SizeF m) { return m.w <= box.width + 0.5f && m.h <= box.height + 0.5f; };
    const SizeF full = measure(fontSize);
    if (fits(full)) return fontSize;
    // A line grows about linearly with its size: start from that guess, then step down.
    int size = fontSize - 1;
    // Size 40 measuring 200 wide in a box of 100 starts at 20. Wrapped text has no such ratio and
    // starts one below fontSize. Height is left to the loop.
    if (!wrap && full.w > 0) size = std::min(size, static_cast<int>(fontSize * box.width / full.w));
    size = std::max(size, minFontSize);
    // Stops at minFontSize even when the text is still too big there.
    while (size > minFontSize && !fits(measure(size)))
        --size;
    return size;
}

Vector2 Text::PreferredSize() const {
    Renderer* r = UiPass::renderer;
    if (!r || text.empty()) return {0, 0};
    const SizeF s = r->MeasureText(text, Style(1), wrap ? rect().rect().width : 0);
    return {s.w, s.h};
}

void Text::Draw(UiDrawContext& ctx) {
    if (text.empty()) return;
    auto p = UiDrawContext::Place(rect());
    if (p.box.w <= 0 || p.box.h <= 0) return;
    TextDraw d;
    d.text = text;
    d.style = Style(p.scaleY);
    d.style.color = DrawColor(ctx.alpha);
    if (d.style.color.a == 0) return;
    // The outline fades with the text: outline alpha 200 with text alpha 128 gives 100.
    if (d.style.outline)
        d.style.outline->a = static_cast<uint8_t>(d.style.outline->a * d.style.color.a / 255);
    d.box = p.box;
    d.rotationDeg = p.rotationDeg;
    d.pivot = p.pivot;
    ctx.renderer.DrawText(d);
}

void Text::Fields(FieldTable& f) {
    Graphic::Fields(f);
    f.Add("text", &Text::text);
    f.Add("font", &Text::font);
    f.Add("fontSize", &Text::fontSize);
    f.Add("alignment", &Text::alignment);
    f.Add("wrap", &Text::wrap);
    f.Add("outline", &Text::outline);
    f.Add("outlineColor", &Text::outlineColor);
    f.Add("outlineWidth", &Text::outlineWidth);
    f.Add("bestFit", &Text::bestFit);
    f.Add("minFontSize", &Text::minFontSize);
}

P38_REGISTER_COMPONENT(Text);

}  // namespace engine
