#pragma once
// One number tile of the history dialog: the number ("00" for 37) on a background in its
// colour (black, red, green for 0 and 00).
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class HotNumberSprite : public engine::Component {
  public:
    engine::Image* ItemBg = nullptr;     // found on this node when not set
    engine::Text* NumberText = nullptr;  // found on the first child when not set

    void Init(int32_t number);

    static void Fields(engine::FieldTable& f);
};

}  // namespace game
