#pragma once
// A balloon floating over the menu on game time: along a quadratic Bézier from where it is
// through two control points drawn in x -896..640, y -336..240, taking 8-12 s; then a new
// curve from where it ended.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace game {

class BallonEffect : public engine::Component {
  public:
    bool IsEffect = true;
    float BezierTime1 = 0;
    float BezierTime1Set = 10;
    engine::Vector2 StartPosition, B1Position1, B1Position2, CurPosition;

    // A new curve from the current position.
    void NewCurve();

    void Start() override;
    void Update() override;
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
