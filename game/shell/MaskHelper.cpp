/*
 * Sizes the mask once, in Awake: a 1080 by 1920 screen gives a sizeDelta of 1180 by 2020.
 */
#include "game/shell/MaskHelper.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"

namespace game {

P38_REGISTER_COMPONENT(MaskHelper);

void MaskHelper::Awake() {
    rect().sizeDelta = {static_cast<float>(engine::Screen::width + 100),
                        static_cast<float>(engine::Screen::height + 100)};
}

}  // namespace game
