/*
 * Handles a button that spins a node and a chip that is dragged onto a target. Both move their
 * node through tweens registered under that node, so a new click or drag can first stop the motion
 * still running on it.
 */
#include "engine/app/DemoController.h"

#include "engine/app/App.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/input/Physics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace engine {

void DemoController::Start() {
    if (statusText) statusText->text = "Press the button, or drag the chip onto the box";
}

void DemoController::OnSpinClick() {
    ++spins;
    if (statusText) statusText->text = "Spins: " + std::to_string(spins);
    if (AudioPlayer* a = App::audio()) a->PlayOnce(clip);
    if (!spinTarget) return;
    Node* target = spinTarget;
    // The earlier spin has to end before the start angle is read, or two tweens would write the
    // same rotation.
    TweenManager::Instance().KillTarget(target, true);
    const float start = target->rect().localRotation;
    // Ends one full turn below the start, for example from 0 to -360, so the picture comes to rest
    // looking as it began. OutBack overshoots the end and swings back.
    To<float>([target] { return target->rect().localRotation; },
              [target](const float& v) { target->rect().localRotation = v; }, start - 360.f, 1.2f)
        .SetEase(Ease::OutBack)
        .SetTarget(target);
}

void DemoController::Fields(FieldTable& f) {
    f.Add("spinTarget", &DemoController::spinTarget);
    f.Add("statusText", &DemoController::statusText);
    f.Add("clip", &DemoController::clip);
    f.Method("OnSpinClick", &DemoController::OnSpinClick);
}

void DemoDrag::Awake() {
    // Remembers the layout's position before any drag can change it; a missed drop returns here.
    home_ = rect().anchoredPosition;
}

void DemoDrag::OnBeginDrag(PointerEventData&) {
    // A chip caught while sliding home would otherwise be pulled away from the pointer by its
    // tween.
    TweenManager::Instance().KillTarget(node());
    node()->SetAsLastSibling();
}

void DemoDrag::OnDrag(PointerEventData& e) {
    // Screen pixels to the parent's units.
    const Vector3 s = node()->parent() ? node()->parent()->rect().lossyScale() : Vector3::one();
    // At a parent scale of 2, a move of 10 pixels shifts the chip by 5 units, so it keeps up with
    // the pointer.
    rect().anchoredPosition += Vector2{e.delta.x / s.x, e.delta.y / s.y};
}

void DemoDrag::OnEndDrag(PointerEventData&) {
    RaycastHit hit;
    // Casts from the chip's own position, not the pointer's. The hit is read only when the cast
    // succeeds.
    if (Physics::Raycast(rect().position(), &hit) && hit.node->name() == targetName) {
        if (statusText) statusText->text = "Dropped on the box";
        return;
    }
    if (statusText) statusText->text = "Missed: the chip slides home";
    Node* n = node();
    To<Vector2>([n] { return n->rect().anchoredPosition; },
                [n](const Vector2& v) { n->rect().anchoredPosition = v; }, home_, 0.4f)
        .SetEase(Ease::OutCubic)
        .SetTarget(n);
}

void DemoDrag::Fields(FieldTable& f) {
    f.Add("statusText", &DemoDrag::statusText);
    f.Add("targetName", &DemoDrag::targetName);
}

P38_REGISTER_COMPONENT(DemoController);
P38_REGISTER_COMPONENT(DemoDrag);

}  // namespace engine
