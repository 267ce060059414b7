#pragma once
// A table button made usable or not, and looking it: the button's own disabled picture, and
// its caption (the child "Text", when it has one) dimmed with it.
namespace engine {
class Button;
}

namespace game {

void SetButtonLook(engine::Button* button, bool usable);

}  // namespace game
