#pragma once
// Drag feedback: on each drag event the click sound (with IsSound), the drag scale once the
// press can no longer be a click (with IsAutoScale), and OnDragEvent. The placed stacks of
// the table replace OnDrag with their own move.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "game/ui/AudioClip.h"

namespace game {

class Button_Drag : public engine::Component, public engine::IDragHandler {
  public:
    Button_Drag() { OnDragEvent.owner = this; }

    bool IsEnable = true;
    bool IsSound = true;
    bool IsAutoScale = false;
    float DragScale = 1;
    engine::Event<> OnDragEvent;
    AudioClip ButtonAudioClip;  // empty: the game's click

    void OnDrag(engine::PointerEventData& e) override;
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
