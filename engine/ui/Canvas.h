#pragma once
// The root of a UI: scales the 1280 x 720 reference layout to the screen by
// min(width / 1280, height / 720), so the whole reference area stays visible; the canvas's
// own rectangle is the screen in layout units (wider or taller than the reference on other
// screen shapes). Put it on a scene root ("Canvas").
//
// sortingOrder orders the roots that carry a canvas: a higher order draws above the lower ones
// and gets the pointer first, whatever scene each root came from; equal orders keep the order
// of the roots (a root without a canvas counts as 0). A service kept across scene loads puts
// its notices on a canvas of a higher order, so each new scene's "Canvas" stays beneath them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutController.h"

namespace engine {

class Canvas : public Component, public LayoutController {
  public:
    Vector2 referenceResolution{1280, 720};
    int sortingOrder = 0;

    // The current scale from layout units to screen pixels.
    float scaleFactor() const;
    // Places the canvas over the screen (the layout pass calls it every frame).
    void Apply();

    void Awake() override { Apply(); }
    void DoLayout(int phase) override {
        if (phase == 0) Apply();
    }

    static void Fields(FieldTable& f);

    // `roots` in drawing order (the sortingOrder of each one's canvas, ties kept in order).
    static void SortRoots(std::vector<Node*>& roots);
};

}  // namespace engine
