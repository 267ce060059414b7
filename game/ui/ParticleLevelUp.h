#pragma once
// The level-up dialog's star burst: the dialog sets every particle once (ParticleSet); a
// particle whose life ends is not set again.
#include "game/ui/ParticleEmitter.h"

namespace game {

class ParticleLevelUp : public ParticleEmitter {
  public:
    // Sets up `p` for one run (the level-up dialog calls this for each particle).
    void ParticleSet(Particle& p);
    // Sets up every particle (a convenience for the dialog).
    void SetAll();

  protected:
    std::unique_ptr<Particle> NewParticle() const override;
    void Setup(Particle& p, bool again) override;
    bool SetsAllAtStart() const override { return false; }
    void OnDead(Particle&) override {}
};

}  // namespace game
