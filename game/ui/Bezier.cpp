/*
 * Evaluates quadratic and cubic curves in closed form; t is not clamped, so callers keep it within
 * 0 to 1.
 */
#include "game/ui/Bezier.h"

namespace game {

engine::Vector2 Bezier::PointOnTriangleBezier(engine::Vector2 p0, engine::Vector2 p1,
                                              engine::Vector2 p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

engine::Vector2 Bezier::PointOnCubicBezier(const engine::Vector2 p[4], float t) {
    // At t = 1, c + b + a adds up to P3 - P0, which ends the curve on P3.
    const engine::Vector2 c = (p[1] - p[0]) * 3;
    const engine::Vector2 b = (p[2] - p[1]) * 3 - c;
    const engine::Vector2 a = p[3] - p[0] - c - b;
    return p[0] + c * t + b * (t * t) + a * (t * t * t);
}

}  // namespace game
