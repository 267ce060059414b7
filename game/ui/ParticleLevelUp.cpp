/*
 * Provides a burst that runs only on request: Start parks the particles, and ParticleSet or SetAll
 * launches them. Particle_levelup ends its life without calling its action, so a finished particle
 * stays dead until the next launch.
 */
#include "game/ui/ParticleLevelUp.h"

#include "engine/core/Node.h"
#include "game/ui/EffectRandom.h"
#include "game/ui/Particle_levelup.h"

namespace game {

P38_REGISTER_COMPONENT(ParticleLevelUp);

std::unique_ptr<Particle> ParticleLevelUp::NewParticle() const {
    return std::make_unique<Particle_levelup>();
}

void ParticleLevelUp::Setup(Particle& p, bool) {
    p.Sprite = RandomSprite();
    p.LifeTime = RandomRange(3, 5);
    p.RotationSpeed = {0, 0, -390};
    p.CurRotation = {0, 0, RandomRange(-180, 180)};
    const float base = RandomRange(1, 1.2f);
    const float s = base * RandomRange(0.8f, 1.5f);
    p.CurScale = {s, s, s};
    // The start scale lies between 0.8 and 1.8, so it reaches zero within 0.9 s, long before the
    // life ends.
    p.ScaleSpeed = {-2, -2, -2};
    p.CurAlpha = RandomRange(0.98f, 1);
    p.AlphaSpeed = -0.1f;
    if (auto* l = dynamic_cast<Particle_levelup*>(&p)) l->startEffect = true;
}

void ParticleLevelUp::ParticleSet(Particle& p) {
    Launch(p, false);
}

void ParticleLevelUp::SetAll() {
    for (auto& p : particles_)
        ParticleSet(*p);
}

}  // namespace game
