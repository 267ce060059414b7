/*
 * Keeps the drag threshold equal in two places, the component's field and the static the event
 * system reads.
 */
#include "engine/input/EventSystemComponent.h"

#include "engine/core/FieldTable.h"
#include "engine/input/EventSystem.h"

#include <algorithm>

namespace engine {

void EventSystemComponent::SetDragThreshold(int pixels) {
    // Negative values become 0, which starts a drag on the first held move.
    pixelDragThreshold = std::max(0, pixels);
    EventSystem::pixelDragThreshold = pixelDragThreshold;
}

void EventSystemComponent::Fields(FieldTable& f) {
    f.Add("pixelDragThreshold", &EventSystemComponent::pixelDragThreshold);
}

[[maybe_unused]] static const bool kRegistered =
    ComponentRegistry::Register<EventSystemComponent>("EventSystem");

}  // namespace engine
