/*
 * Keeps a control's picture in step with its state. Pointer and enable changes update the pressed
 * or interactable flag and then call ApplyLook, which works out the tint or sprite afresh from
 * those flags. The look is also reapplied after every frame's updates, so changes made elsewhere,
 * in a canvas group above or in the public fields, show without a call here.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::LateUpdate() {
    ApplyLook();
    if (startsTyping && IsInteractable()) Input::AddTypingTarget(node()->rect().ScreenRect());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = node()->GetComponent<Graphic>();
    ApplyLook();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyLook();
}

void Selectable::SetInteractable(bool on) {
    interactable = on;
    if (!on) pressed_ = false;
    ApplyLook();
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // Starts at this node, so a group on the control itself counts too; a disabled group forbids
    // nothing.
    for (const Node* n = node(); n; n = n->parent()) {
        if (auto* g = n->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable)
            return false;
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    EventSystem::SetSelectedGameObject(node());
    ApplyLook();
}

// No interactable check here: a control switched off while held must still lose its pressed state.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyLook();
}

void Selectable::ApplyLook() {
    if (!targetGraphic) return;
    const bool usable = IsInteractable();
    if (transition == Transition::ColorTint) {
        targetGraphic->stateTint = !usable ? disabledColor : pressed_ ? pressedColor : normalColor;
    } else {
        // White multiplies to no change, which also removes a tint left from an earlier ColorTint.
        targetGraphic->stateTint = {255, 255, 255, 255};
    }
    if (auto* img = dynamic_cast<Image*>(targetGraphic);
        img && transition == Transition::SpriteSwap) {
        // A picture that is neither state sprite counts as the new normal one. With normal "a" and
        // pressed "b", the press writes "b"; on release "b" is recognised, so "a" is kept and
        // restored.
        if (!haveNormalSprite_ || (img->sprite != pressedSprite && img->sprite != disabledSprite)) {
            normalSprite_ = img->sprite;  // the game may change the picture at any time
            haveNormalSprite_ = true;
        }
        // Disabled wins over pressed, and an empty state sprite falls through to the next choice.
        const std::string& want = !usable && !disabledSprite.empty()   ? disabledSprite
                                  : pressed_ && !pressedSprite.empty() ? pressedSprite
                                                                       : normalSprite_;
        img->sprite = want;
    }
}

void Selectable::Fields(FieldTable& f) {
    f.Add("interactable", &Selectable::interactable);
    f.Add("transition", &Selectable::transition);
    f.Add("targetGraphic", &Selectable::targetGraphic);
    f.Add("normalColor", &Selectable::normalColor);
    f.Add("pressedColor", &Selectable::pressedColor);
    f.Add("disabledColor", &Selectable::disabledColor);
    f.Add("pressedSprite", &Selectable::pressedSprite);
    f.Add("disabledSprite", &Selectable::disabledSprite);
    f.Add("startsTyping", &Selectable::startsTyping);
}

}  // namespace engine
