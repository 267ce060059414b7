/*
 * Sets whether a button can be used and tints its caption to match, full white or grey 150; a null
 * button or missing caption is skipped.
 */
#include "game/table/ButtonLook.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void SetButtonLook(engine::Button* button, bool usable) {
    if (button == nullptr) return;
    button->SetInteractable(usable);
    engine::Node* caption = button->node()->FindChild("Text");
    if (auto* text = caption ? caption->GetComponent<engine::Text>() : nullptr)
        text->stateTint =
            usable ? engine::Color{255, 255, 255, 255} : engine::Color{150, 150, 150, 255};
}

}  // namespace game
