/*
 * Hands out pooled star particles one at a time on real time. Tick updates the two countdowns,
 * launches the first dead particle when one is due, and then steps the whole pool through the
 * base.
 */
#include "game/ui/ParticleMeteor.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/ui/EffectRandom.h"
#include "game/ui/Particle_Star.h"

namespace game {

P38_REGISTER_COMPONENT(ParticleMeteor);

std::unique_ptr<Particle> ParticleMeteor::NewParticle() const {
    return std::make_unique<Particle_Star>();
}

void ParticleMeteor::Setup(Particle& p, bool) {
    p.Sprite = RandomSprite();
    p.LifeTime = 1.2f;
    p.CurPosition = {RandomRange(256, 465), RandomRange(-238, -108), 0};
    p.RotationSpeed = {0, 0, -390};
    const float s = RandomRange(1, 1.2f);
    p.CurScale = {s, s, s};
    // At a third of this, the scale falls to 0.2 after 0.8 to 1 s, leaving the rest of the 1.2 s
    // for the fast fade.
    p.ScaleSpeed = {-3, -3, -3};
    p.CurAlpha = RandomRange(0.98f, 1);
    p.AlphaSpeed = -0.1f;
}

void ParticleMeteor::OnDead(Particle& p) {
    p.IsDestroy = true;
}

void ParticleMeteor::Tick() {
    const double now = engine::Time::realtimeSinceStartup;
    if (lastEmit_ < 0) lastEmit_ = now;
    const float sinceEmit = static_cast<float>(now - lastEmit_);
    // The amount grows until the next emission: with 0.1 s frames, 0.1, 0.2 and 0.3 use up a 0.5 s
    // delay in three updates.
    delay -= sinceEmit;
    lifeTime -= sinceEmit;
    if (lifeTime <= 0) {
        lifeTime = 1;
    } else if (delay <= 0) {
        delay = EmitDelay;
        lastEmit_ = now;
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
