/*
 * Routes pointer clicks and direct calls alike through Press, which invokes onClick.
 */
#include "engine/ui/Button.h"

#include "engine/core/FieldTable.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    // A disabled, inactive or non-interactable button ignores the press without any event.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::Fields(FieldTable& f) {
    Selectable::Fields(f);
    f.Add("onClick", &Button::onClick);
}

P38_REGISTER_COMPONENT(Button);

}  // namespace engine
