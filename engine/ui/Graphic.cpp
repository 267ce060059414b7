/*
 * Computes the final colour of a graphic and converts its transform from the engine's y-up space
 * to the renderer's y-down space.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/FieldTable.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Color Graphic::DrawColor(float groupAlpha) const {
    // Adding 127 rounds to nearest: 100 x 130 gives 51, where plain division would give 50. A
    // factor of 255 leaves the other value unchanged.
    auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    Color c{mul(color.r, stateTint.r), mul(color.g, stateTint.g), mul(color.b, stateTint.b),
            mul(color.a, stateTint.a)};
    c.a = static_cast<uint8_t>(std::lround(c.a * std::clamp(groupAlpha, 0.f, 1.f)));
    return c;
}

void Graphic::SetAlpha(float a) {
    // Clamping first keeps the result within a byte; 0.5 becomes 128.
    color.a = static_cast<uint8_t>(std::lround(std::clamp(a, 0.f, 1.f) * 255));
}

void Graphic::Fields(FieldTable& f) {
    f.Add("color", &Graphic::color);
    f.Add("raycastTarget", &Graphic::raycastTarget);
}

UiDrawContext::Placement UiDrawContext::Place(const RectTransform& rt) {
    Placement p;
    const Vector3 pos = rt.position();
    const Vector3 s = rt.lossyScale();
    const Rect r = rt.rect();
    // Sizes use the absolute scale, because mirroring is passed on separately in flipX and flipY.
    const float w = r.width * std::fabs(s.x), h = r.height * std::fabs(s.y);
    const float top = pos.y + (1 - rt.pivot.y) * h;  // y up
    // On a screen 720 high, a box 40 high with its centre pivot at y 100 has its top at 120, which
    // becomes 600 from the top edge.
    p.box = {pos.x - rt.pivot.x * w, static_cast<float>(Screen::height) - top, w, h};
    // Flipping the y axis reverses the direction of rotation and turns the pivot upside down.
    p.rotationDeg = -rt.rotation();
    p.pivot = {rt.pivot.x, 1 - rt.pivot.y};
    p.flipX = s.x < 0;
    p.flipY = s.y < 0;
    p.scaleY = std::fabs(s.y);
    return p;
}

RectF UiDrawContext::ToRenderer(const Rect& screen) {
    return {screen.x, static_cast<float>(Screen::height) - screen.yMax(), screen.width,
            screen.height};
}

}  // namespace engine
