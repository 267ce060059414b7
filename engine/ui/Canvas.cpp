/*
 * Fits a root canvas to the screen by setting its rectangle and scale, and sorts scene roots by
 * canvas order. Apply recomputes everything from the current screen size, so repeated calls pick
 * up a resize.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {

float Canvas::scaleFactor() const {
    // An unusable reference size means no scaling, which also avoids dividing by zero.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    return std::min(static_cast<float>(Screen::width) / referenceResolution.x,
                    static_cast<float>(Screen::height) / referenceResolution.y);
}

void Canvas::Apply() {
    if (node()->parent()) return;  // a nested canvas is laid out by its parent
    RectTransform& rt = node()->rect();
    const float s = scaleFactor();
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {w / 2, h / 2};
    // Dividing by the scale cancels localScale, so the canvas covers the screen exactly. A 1920 x
    // 1440 screen with a 1280 x 720 reference gives scale 1.5 and a size of 1280 x 960.
    rt.sizeDelta = {w / s, h / s};
    rt.localScale = {s, s, 1};
    rt.localRotation = 0;
}

void Canvas::Fields(FieldTable& f) {
    f.Add("referenceResolution", &Canvas::referenceResolution);
    f.Add("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::SortRoots(std::vector<Node*>& roots) {
    auto order = [](const Node* root) {
        const Canvas* canvas = root->GetComponent<Canvas>();
        // A disabled canvas counts as 0, like a root without one.
        return canvas && canvas->enabled() ? canvas->sortingOrder : 0;
    };
    std::stable_sort(roots.begin(), roots.end(),
                     [&](const Node* a, const Node* b) { return order(a) < order(b); });
}

P38_REGISTER_COMPONENT(Canvas);

}  // namespace engine
