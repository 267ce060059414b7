/*
 * Launches star particles from a pool at the pace of EmitInterval, then lets the base step them
 * all. Emission counts game time while the stars measure real time, so a halt of game time lets
 * live stars finish but adds no new ones.
 */
#include "game/ui/ParticleCircleRadiate.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/ui/EffectRandom.h"
#include "game/ui/Particle_Star.h"

namespace game {

P38_REGISTER_COMPONENT(ParticleCircleRadiate);

std::unique_ptr<Particle> ParticleCircleRadiate::NewParticle() const {
    return std::make_unique<Particle_Star>();
}

void ParticleCircleRadiate::Setup(Particle& p, bool) {
    p.Sprite = RandomSprite();
    p.LifeTime = 1;
    p.CurPosition = {RandomRange(-400, 400), RandomRange(-200, 200), 0};
    p.RotationSpeed = {0, 0, -1360};
    p.CurRotation = {0, 0, RandomRange(-180, 180)};
    const float s = RandomRange(1, 1.4f);
    p.CurScale = {s, s, s};
    // Particle_Star uses a third of this, so a scale of 1.2 reaches the 0.2 floor in about 0.3 s.
    p.ScaleSpeed = {-10, -10, -10};
    p.CurAlpha = RandomRange(0.98f, 1);
    p.AlphaSpeed = -0.1f;
}

void ParticleCircleRadiate::OnDead(Particle& p) {
    p.IsDestroy = true;  // back in the pool
}

void ParticleCircleRadiate::Tick() {
    sinceEmit_ += engine::Time::deltaTime;
    // One launch per full interval: 0.035 s gathered gives three. The second test prevents an
    // endless loop at interval zero.
    while (sinceEmit_ >= EmitInterval && EmitInterval > 0) {
        sinceEmit_ -= EmitInterval;
        for (auto& p : particles_) {
            if (p->IsDestroy) {
                Launch(*p, true);
                break;
            }
        }
    }
    ParticleEmitter::Tick();
}

}  // namespace game
