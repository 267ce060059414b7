#pragma once
// The twinkle over the achievement layout: particles where the layout put them, starting at random
// within two seconds. Game time; the layout gives the particle objects (and pictures, anchor).
#include "game/ui/ParticleEmitter.h"

namespace game {

class AchievementEffectBe : public ParticleEmitter {
  protected:
    void Setup(Particle& p, bool again) override;
};

}  // namespace game
