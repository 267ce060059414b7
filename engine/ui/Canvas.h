#pragma once
// The root of a UI: scales the 1280 x 720 reference layout to the screen by
// min(width / 1280, height / 720), so the whole reference area stays visible; the canvas's
// own rectangle is the screen in layout units (wider or taller than the reference on other
// screen shapes). Put it on a scene root ("Canvas").
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutController.h"

namespace engine {

class Canvas : public Component, public LayoutController {
  public:
    Vector2 referenceResolution{1280, 720};

    // The current scale from layout units to screen pixels.
    float scaleFactor() const;
    // Places the canvas over the screen (the layout pass calls it every frame).
    void Apply();

    void Awake() override { Apply(); }
    void DoLayout(int phase) override {
        if (phase == 0) Apply();
    }

    static void Fields(FieldTable& f);
};

}  // namespace engine
