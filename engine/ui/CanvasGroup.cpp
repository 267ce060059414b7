/*
 * Exposes the group's three settings to the field table and registers the component; it applies
 * none of them itself.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/FieldTable.h"

namespace engine {

void CanvasGroup::Fields(FieldTable& f) {
    f.Add("alpha", &CanvasGroup::alpha);
    f.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    f.Add("interactable", &CanvasGroup::interactable);
}

P38_REGISTER_COMPONENT(CanvasGroup);

}  // namespace engine
