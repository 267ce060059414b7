#pragma once
// One of the three boxes of the favo box opening: closed (cover and bottom, a highlight),
// greyed when another was picked, or open showing its prize (chips or a favo item), with a
// turning light behind the prize that was won.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

class BoxSprite : public engine::Component {
  public:
    engine::Animator* BoxAnimator = nullptr;
    engine::Text* RewardCountText = nullptr;
    engine::Image* RewardIcon = nullptr;
    engine::Image* CoverImage = nullptr;
    engine::Image* BottomImage = nullptr;
    engine::Node* BoxGo = nullptr;
    engine::Node* ResultGo = nullptr;
    engine::Node* ShowLighGo = nullptr;
    engine::Node* LighTransform = nullptr;
    bool opened = false;

    // type 0: favo item `id`; else `amount` chips. `win` adds the turning light.
    void ShowResult(int32_t type, int32_t id, int32_t amount, bool win);
    void DisableClick();
    void DelayEffectShow(float delay);

    void Start() override;
    static void Fields(engine::FieldTable& f);

  private:
    engine::Routine WakeUp(float delay);
};

}  // namespace game
