#pragma once
// Points on Bézier curves, for the flying chips and the floating balloons.
#include "engine/core/Vector2.h"

namespace game {

class Bezier {
  public:
    // (1 - t)^2 P0 + 2t(1 - t) P1 + t^2 P2.
    static engine::Vector2 PointOnTriangleBezier(engine::Vector2 p0, engine::Vector2 p1,
                                                 engine::Vector2 p2, float t);
    // P0 + c t + b t^2 + a t^3 with c = 3(P1 - P0), b = 3(P2 - P1) - c, a = P3 - P0 - c - b.
    static engine::Vector2 PointOnCubicBezier(const engine::Vector2 p[4], float t);
};

}  // namespace game
