#pragma once
// A burst radiating over a wide area: one star particle from the free pool every 0.01 s of
// game time; dead ones go back to the pool.
#include <vector>

#include "game/ui/ParticleEmitter.h"

namespace game {

class ParticleCircleRadiate : public ParticleEmitter {
  public:
    float EmitInterval = 0.01f;

  protected:
    std::unique_ptr<Particle> NewParticle() const override;
    void Setup(Particle& p, bool again) override;
    bool SetsAllAtStart() const override { return false; }
    void OnDead(Particle& p) override;
    void Tick() override;

  private:
    float sinceEmit_ = 0;
};

}  // namespace game
