#pragma once
// Shows the player record's balance and level in its Text, every frame: the stand-in content
// of "MenuScene" and "TutorialScene" until those scenes are built.
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class RecordSummary : public engine::Component {
  public:
    engine::Text* balanceText = nullptr;
    engine::Text* levelText = nullptr;

    void Update() override;

    static void Fields(engine::FieldTable& f);
};

}  // namespace game
