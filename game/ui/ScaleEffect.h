#pragma once
// A pop: from InitScale to TargetScale over StayTime with the layout's easing and loops, on
// real time (it plays under a paused game). Starts once until stopped.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

class ScaleEffect : public engine::Component {
  public:
    engine::Vector3 InitScale{0, 0, 0};
    engine::Vector3 TargetScale{1, 1, 1};
    float StayTime = 0.5f;
    engine::Ease UseEase = engine::Ease::OutBack;
    int LoopTime = 1;
    engine::LoopType UserLoopType = engine::LoopType::Restart;

    void StartEffect();
    // Kills the tween and sets TargetScale.
    void StopEffect();
    bool running() const { return effect.IsActive(); }

    static void Fields(engine::FieldTable& f);

  private:
    engine::Tween effect;
};

}  // namespace game
