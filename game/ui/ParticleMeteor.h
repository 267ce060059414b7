#pragma once
// Shooting stars inside a rectangle, one from the free pool each time the emission delay
// (0.5 s) runs out, on real time. Every update takes the real time since the last emission
// (not since the last update) off both the delay and the emitter's own life (1.6 s at first);
// when that life runs out it starts again at 1 s and that update emits nothing.
#include "game/ui/ParticleEmitter.h"

namespace game {

class ParticleMeteor : public ParticleEmitter {
  public:
    float EmitDelay = 0.5f;
    float delay = 0.5f;
    float lifeTime = 1.6f;

  protected:
    std::unique_ptr<Particle> NewParticle() const override;
    void Setup(Particle& p, bool again) override;
    bool SetsAllAtStart() const override { return false; }
    void OnDead(Particle& p) override;
    void Tick() override;

  private:
    double lastEmit_ = -1;
};

}  // namespace game
