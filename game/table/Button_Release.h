#pragma once
// Release feedback: the object goes to ReleaseScale (all three axes) when the pointer is
// released on it.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace game {

class Button_Release : public engine::Component, public engine::IPointerUpHandler {
  public:
    bool IsEnable = true;
    float ReleaseScale = 1;

    void OnPointerUp(engine::PointerEventData& e) override;
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
