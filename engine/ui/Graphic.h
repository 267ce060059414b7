#pragma once
// The base of what draws on a canvas (Image, Text): a colour, whether the pointer can hit
// it, and a tint that buttons set for their pressed and disabled looks. Drawn in tree order
// (later siblings on top) by the UI pass.
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color{255, 255, 255, 255};
    bool raycastTarget = true;
    // Multiplied into the colour; set by Selectable transitions, not saved in layouts.
    Color stateTint{255, 255, 255, 255};

    // The colour as drawn: colour x state tint x the canvas groups' alpha.
    Color DrawColor(float groupAlpha) const;
    float alpha() const { return color.a / 255.f; }
    void SetAlpha(float a);

    virtual void Draw(UiDrawContext& ctx) = 0;

    static void Fields(FieldTable& f);
};

}  // namespace engine
