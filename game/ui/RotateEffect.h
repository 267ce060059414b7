#pragma once
// A steady turn about the screen axis, Speed degrees per second: on game time with
// TimeScaleControle (it stops under a paused game), else on real time.
#include "engine/core/Component.h"

namespace game {

class RotateEffect : public engine::Component {
  public:
    bool IsEnable = true;
    bool TimeScaleControle = true;
    float Speed = 90;

    void Update() override;
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
