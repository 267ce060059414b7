/*
 * Fills in the random start values of one rising spark. The base emitter asks for them at the
 * start and again each time a particle dies.
 */
#include "game/ui/LevelParticleMeteor.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/ui/EffectRandom.h"

namespace game {

P38_REGISTER_COMPONENT(LevelParticleMeteor);

void LevelParticleMeteor::Setup(Particle& p, bool again) {
    (void)again;
    p.Sprite = RandomSprite();
    p.LifeTime = RandomRange(0.8f, 1.5f);
    p.Speed = {0, RandomRange(20, 39), 0};
    p.CurPosition = {RandomRange(IntialPosition.x - 20, IntialPosition.x - 6), -16, 0};
    p.RotationSpeed = {0, 0, static_cast<float>(RandomInt(100, 600))};
    const float s = RandomRange(0.6f, 0.8f);
    p.CurScale = {s, s, s};
    // Plain particles scale only below 0.1 s of life, so this removes about 0.02.
    p.ScaleSpeed = {-0.2f, -0.2f, -0.2f};
    p.CurAlpha = RandomRange(0.9f, 1);
    p.AlphaSpeed = -0.2f;
}

}  // namespace game
