#pragma once
// The experience sparkle: random pictures rising from just left of the anchor.
// Game time; the layout gives the particle objects (and pictures, anchor).
#include "game/ui/ParticleEmitter.h"

namespace game {

class LevelParticleMeteor : public ParticleEmitter {
  protected:
    void Setup(Particle& p, bool again) override;
};

}  // namespace game
