/*
 * Draws one particle's starting values from the effects' own random source: a leftward speed, a
 * spin, and negative rates for scale and alpha.
 */
#include "game/ui/LevelEffectBe.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/ui/EffectRandom.h"

namespace game {

P38_REGISTER_COMPONENT(LevelEffectBe);

void LevelEffectBe::Setup(Particle& p, bool again) {
    p.LifeTime = RandomRange(2, 3);
    p.Speed = {RandomRange(-40, -20), 0, 0};
    // With again set, the height comes from a narrower band, 24 units instead of 44.
    p.CurPosition = {IntialPosition.x - 4.2f, again ? RandomRange(-12, 12) : RandomRange(-22, 22),
                     0};
    // The upper bound is excluded, so the spin is 599 at most.
    p.RotationSpeed = {0, 0, static_cast<float>(RandomInt(100, 600))};
    p.CurRotation = {0, 0, static_cast<float>(RandomInt(-180, 180))};
    const float s = RandomRange(0.6f, 0.8f);
    p.CurScale = {s, s, s};
    p.ScaleSpeed = {-0.2f, -0.2f, -0.2f};
    p.CurAlpha = RandomRange(0.9f, 1);
    p.AlphaSpeed = -0.2f;
}

}  // namespace game
