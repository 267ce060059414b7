#pragma once
// A pressable control: onClick runs when the pointer goes down and up on it while it is
// interactable (listeners from code with onClick.AddListener, or calls written in the layout:
// "onClick": [{"target": "Canvas", "method": "OnBaseClick", "arg": 7}]).
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Button() { onClick.owner = this; }

    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // What a click does (the driver and tests may call it).
    void Press();

    static void Fields(FieldTable& f);
};

}  // namespace engine
