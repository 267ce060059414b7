#pragma once
// An on/off control: a click flips isOn, shows `graphic` (the check mark) only while on, and
// runs onValueChanged with the new value (a layout call without "arg" gets that value).
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Toggle() { onValueChanged.owner = this; }

    bool isOn = false;
    Node* graphic = nullptr;
    Event<bool> onValueChanged;

    // Sets the value; runs onValueChanged when it changes and `notify` is true.
    void SetIsOn(bool on, bool notify = true);

    void Awake() override;
    void OnPointerClick(PointerEventData& e) override;

    static void Fields(FieldTable& f);

  private:
    void ShowGraphic();
};

}  // namespace engine
