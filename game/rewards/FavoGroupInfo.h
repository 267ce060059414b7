#pragma once
// A group tile of the album's overview: the group's icon and how many of its ten items are
// owned ("7/10"); a tap opens the group's page.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FavoGroupInfo : public engine::Component {
  public:
    engine::Node* CountBg = nullptr;
    engine::Text* CountText = nullptr;
    engine::Image* GroupIcon = nullptr;
    int32_t groupIndex = 0;

    void Init(int index);
    // The tile's icon picture (the album's picture of the group everywhere).
    std::string GetSprite() const;
    void OnClick();
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
