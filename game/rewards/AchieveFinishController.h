#pragma once
// The banner that announces a newly finished achievement step: each frame it looks at the
// ledger's AchieveFinishIndex and, when set, shows that achievement's title (by its Id) and
// its finished steps as stars, drops in from above its resting place, shakes, and leaves
// after 2 s, on real time. Several steps in one frame give one banner, for the last.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class AchieveFinishController : public engine::Component {
  public:
    engine::Text* AchieveTitle = nullptr;
    std::vector<engine::Node*> StarList;
    float AnchoredY = 0;  // resting vertical position, read at start

    void Start() override;
    void Update() override;
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
