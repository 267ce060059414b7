/*
 * Owns one particle per wired picture and runs it through its lives. Start either launches each
 * particle or parks it dead and hidden, as SetsAllAtStart decides. Update reaches the particles
 * through the virtual Tick, and a death can come back through DestroyAction to OnDead, which
 * relaunches by default.
 */
#include "game/ui/ParticleEmitter.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/ui/EffectRandom.h"

namespace game {

std::unique_ptr<Particle> ParticleEmitter::NewParticle() const {
    return std::make_unique<Particle>();
}

void ParticleEmitter::Start() {
    particles_.clear();
    for (engine::Node* n : ParticleList) {
        if (!n) continue;
        auto p = NewParticle();
        p->Icon = n->GetComponent<engine::Image>();
        p->DestroyAction = [this](Particle& dead) { OnDead(dead); };
        if (SetsAllAtStart()) {
            Launch(*p, false);
        } else {
            p->IsDestroy = true;
            n->SetActive(false);
        }
        particles_.push_back(std::move(p));
    }
}

// Revive comes first so that Setup has the last word on the values. Whatever Setup leaves unset
// carries over from the previous life.
void ParticleEmitter::Launch(Particle& p, bool again) {
    p.Revive();
    Setup(p, again);
    p.Apply();
}

void ParticleEmitter::OnDead(Particle& p) {
    Launch(p, true);
}

std::string ParticleEmitter::RandomSprite() const {
    if (SpriteList.empty()) return "";
    // The size is passed as the upper bound, so RandomInt must exclude it.
    return SpriteList[RandomInt(0, static_cast<int>(SpriteList.size()))];
}

void ParticleEmitter::Tick() {
    for (auto& p : particles_)
        p->Step(engine::Time::deltaTime);
}

void ParticleEmitter::Update() {
    Tick();
}

void ParticleEmitter::Fields(engine::FieldTable& f) {
    f.Add("ParticleList", &ParticleEmitter::ParticleList);
    f.Add("SpriteList", &ParticleEmitter::SpriteList);
    f.Add("IntialPosition", &ParticleEmitter::IntialPosition);
}

}  // namespace game
