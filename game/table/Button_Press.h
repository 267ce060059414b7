#pragma once
// Press feedback: the object grows to PressScale (all three axes) when the pointer goes down
// on it.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace game {

class Button_Press : public engine::Component, public engine::IPointerDownHandler {
  public:
    bool IsEnable = true;
    float PressScale = 1.1f;

    void OnPointerDown(engine::PointerEventData& e) override;
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
