#pragma once
// A particle on real time (it keeps going while game time stands still) that does not move:
// each update adds a third of its rotation and scale speeds times the real time since its last
// update; once either scale falls below 0.2 it stays at 0.2, stops shrinking and fades fast.
#include "game/ui/Particle.h"

namespace game {

class Particle_Star : public Particle {
  public:
    double lastTime = -1;  // real time of the last update

    // `dt` is ignored: the particle measures real time itself.
    void Step(float dt) override;
    void Revive() override;
};

}  // namespace game
