/*
 * Builds each UI tween from a getter and setter pair that ComponentTween wraps in a weak
 * reference. The public functions only choose the field and clamp fraction-like end values, so
 * asking for an alpha of 1.5 ends at 1.
 */
#include "engine/tween/UiTweens.h"

#include <algorithm>

#include "engine/core/Weak.h"

namespace engine {
namespace {

template <class T, class C, class Get, class Set>
Tween ComponentTween(C* component, T end, float duration, Get get, Set set) {
    Weak<C> weak(component);
    // Read at creation as a fallback: if the component is gone when the getter runs, the tween
    // still gets a valid value. A null component gives T{}, which is 0 for a float.
    const T start = component ? get(*component) : T{};
    auto tween = To<T>(
        [weak, start, get] {
            C* c = weak.get();
            return c ? get(*c) : start;
        },
        [weak, set](const T& v) {
            // Once the component is gone, writes are dropped.
            if (C* c = weak.get()) set(*c, v);
        },
        end, duration);
    tween.SetTarget(component);
    // The target is the component itself, so the node is recorded separately as the owner.
    if (component && tween.core()) tween.core()->owner = component->node();
    return tween;
}

}  // namespace

Tween Fade(Graphic* graphic, float alpha, float duration) {
    return ComponentTween<float>(
        graphic, std::clamp(alpha, 0.f, 1.f), duration, [](Graphic& g) { return g.alpha(); },
        [](Graphic& g, const float& a) { g.SetAlpha(a); });
}

Tween Fade(CanvasGroup* group, float alpha, float duration) {
    return ComponentTween<float>(
        group, std::clamp(alpha, 0.f, 1.f), duration, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, const float& a) { g.alpha = a; });
}

Tween ColorTo(Graphic* graphic, Color color, float duration) {
    return ComponentTween<Color>(
        graphic, color, duration, [](Graphic& g) { return g.color; },
        [](Graphic& g, const Color& c) { g.color = c; });
}

Tween FillAmount(Image* image, float amount, float duration) {
    return ComponentTween<float>(
        image, std::clamp(amount, 0.f, 1.f), duration, [](Image& i) { return i.fillAmount; },
        [](Image& i, const float& f) { i.fillAmount = f; });
}

}  // namespace engine
