#pragma once
// A slow breathing scale between MinScale and MaxScale on game time (it stands still while
// game time does). Disabled, the object goes back to scale 1.
#include "engine/core/Component.h"

namespace game {

enum class ScaleOrder { MinToMax = 0, MaxToMin = 1 };

class BreathScale : public engine::Component {
  public:
    bool IsEnable = true;
    float MinScale = 0.9f;
    float MaxScale = 1;
    ::game::ScaleOrder ScaleOrder = ::game::ScaleOrder::MinToMax;
    float ScaleSpeed = 0.2f;  // per second
    float TarScale = 1;
    float CurScale = 1;

    void SetEnable(bool on);

    void Start() override;
    void Update() override;
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
