// The small pointer handlers of the table: press, release and drag feedback.
#include "engine/core/Node.h"
#include "engine/input/PointerEventData.h"
#include "game/table/Button_Drag.h"
#include "game/table/Button_Press.h"
#include "game/table/Button_Release.h"
#include "game/ui/AudioClipField.h"
#include "game/ui/AudioManager.h"

namespace game {

P38_REGISTER_COMPONENT(Button_Press);
P38_REGISTER_COMPONENT(Button_Release);
P38_REGISTER_COMPONENT(Button_Drag);

void Button_Press::OnPointerDown(engine::PointerEventData&) {
    // The scale is set outright, not multiplied, so repeated presses do not add up. Nothing here
    // sets it back; that takes a Button_Release on the same node.
    if (IsEnable) rect().localScale = {PressScale, PressScale, PressScale};
}

void Button_Press::Fields(engine::FieldTable& f) {
    f.Add("IsEnable", &Button_Press::IsEnable);
    f.Add("PressScale", &Button_Press::PressScale);
}

void Button_Release::OnPointerUp(engine::PointerEventData&) {
    // ReleaseScale is applied whatever the scale was before, so it also ends the enlargement or
    // shrinking left by a press or a drag.
    if (IsEnable) rect().localScale = {ReleaseScale, ReleaseScale, ReleaseScale};
}

void Button_Release::Fields(engine::FieldTable& f) {
    f.Add("IsEnable", &Button_Release::IsEnable);
    f.Add("ReleaseScale", &Button_Release::ReleaseScale);
}

// Runs for each drag event it receives, so during one long drag the sound can start and the
// listeners be called many times.
void Button_Drag::OnDrag(engine::PointerEventData& e) {
    if (!IsEnable) return;
    // Init is the manager's pointer, not a call; without a manager the drag goes on silently.
    if (IsSound && AudioManager::Init) {
        if (ButtonAudioClip.empty())
            AudioManager::Init->PlayBtnClick();
        else
            AudioManager::Init->PlayOneShot(ButtonAudioClip);
    }
    // The scale changes once the gesture no longer counts as a click, so a slight movement during
    // a tap leaves it alone.
    if (!e.eligibleForClick && IsAutoScale) rect().localScale = {DragScale, DragScale, DragScale};
    // Listeners are called last and do not depend on the sound or scale switches.
    if (OnDragEvent.listenerCount() > 0) OnDragEvent.Invoke();
}

void Button_Drag::Fields(engine::FieldTable& f) {
    f.Add("IsEnable", &Button_Drag::IsEnable);
    f.Add("IsSound", &Button_Drag::IsSound);
    f.Add("IsAutoScale", &Button_Drag::IsAutoScale);
    f.Add("DragScale", &Button_Drag::DragScale);
    f.Add("OnDragEvent", &Button_Drag::OnDragEvent);
    f.Add("ButtonAudioClip", &Button_Drag::ButtonAudioClip);
}

}  // namespace game
