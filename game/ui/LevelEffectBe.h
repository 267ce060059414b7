#pragma once
// The sparkle at the level bar's fill end: particles drift left from the anchor, spin and fade,
// each replaced the moment it dies. Game time; the layout gives the particle objects (and pictures,
// anchor).
#include "game/ui/ParticleEmitter.h"

namespace game {

class LevelEffectBe : public ParticleEmitter {
  protected:
    void Setup(Particle& p, bool again) override;
};

}  // namespace game
