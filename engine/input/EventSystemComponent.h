#pragma once
// The scene's input-event object ("type": "EventSystem" in a layout): holds the drag
// threshold the event system uses, so a scene can set it and a component on the same node
// (a density corrector) can find and change it.
#include "engine/core/Component.h"

namespace engine {

class EventSystemComponent : public Component {
  public:
    int pixelDragThreshold = 10;

    // Sets the threshold here and in the event system.
    void SetDragThreshold(int pixels);
    void Awake() override { SetDragThreshold(pixelDragThreshold); }

    static void Fields(FieldTable& f);
};

}  // namespace engine
