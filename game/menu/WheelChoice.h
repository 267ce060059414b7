#pragma once
// The menu's choice of wheel: two tabs over the rooms, "Double zero" (the American wheel) and
// "Single zero" (the European one). A tap lights its tab, keeps the choice in the record
// (saved at once) and relabels the room entries; rooms whose configuration names a wheel keep
// theirs. Locked during the tutorial's hand-over, whose first room is played American.
#include <string>

#include "engine/core/Component.h"
#include "game/rules/Wheel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class WheelChoice : public engine::Component {
  public:
    engine::Image* AmericanTab = nullptr;
    engine::Image* EuropeanTab = nullptr;
    engine::Text* AmericanLabel = nullptr;  // optional: dark on the lit tab, light on the other
    engine::Text* EuropeanLabel = nullptr;
    std::string OnSprite;   // the chosen tab's picture
    std::string OffSprite;  // the other's

    // 0 the American wheel, 1 the single-zero wheel; other indices do nothing.
    void OnClick(int index);
    // The tabs as the record has the choice.
    void Refresh();

    void Start() override;
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
