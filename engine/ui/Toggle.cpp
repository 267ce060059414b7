/*
 * Flips an on/off value on a click, shows or hides a node to match, and tells the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn == on) return;
    // The value and the node are updated before the event runs, so a listener already sees the new
    // state.
    isOn = on;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetActive(isOn);
}

void Toggle::Fields(FieldTable& f) {
    Selectable::Fields(f);
    f.Add("isOn", &Toggle::isOn);
    f.Add("graphic", &Toggle::graphic);
    f.Add("onValueChanged", &Toggle::onValueChanged);
}

P38_REGISTER_COMPONENT(Toggle);

}  // namespace engine
