#pragma once
// A particle of the level-up burst, on game time, that does not move: it scales every frame
// (not above 1 once its life is over) and at the end of its life sets `next` instead of
// calling its action, so its emitter does not set it up again.
#include "game/ui/Particle.h"

namespace game {

class Particle_levelup : public Particle {
  public:
    bool startEffect = false;
    bool next = false;

    void Step(float dt) override;
    void Revive() override;
};

}  // namespace game
