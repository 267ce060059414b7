#pragma once
// The glitter rising over the shop's packs.
// Game time; the layout gives the particle objects (and pictures, anchor).
#include "game/ui/ParticleEmitter.h"

namespace game {

class BuyChipsEffectBe : public ParticleEmitter {
  protected:
    void Setup(Particle& p, bool again) override;
};

}  // namespace game
