#pragma once
// One particle of an emitter: a picture object moved, turned, scaled and faded by its own
// speeds. The plain particle runs on game time (it stands still while game time does): after
// its delay it falls under G, scales only in its last 0.1 s of life, fades, and at the end of
// its life calls DestroyAction (or hides). Particle_Star and Particle_levelup are the two
// variants that do not move.
#include <functional>
#include <string>

#include "engine/core/Vector3.h"

namespace engine {
class Image;
}

namespace game {

class Particle {
  public:
    virtual ~Particle() = default;

    engine::Image* Icon = nullptr;
    std::string Sprite;
    bool IsDestroy = false;
    std::function<void(Particle&)> DestroyAction;
    float Delay = 0;
    float LifeTime = 1;
    float G = 0;
    engine::Vector3 Speed, SpeedAdd, CurPosition;
    engine::Vector3 RotationSpeed, CurRotation;  // degrees
    engine::Vector3 ScaleSpeed, CurScale{1, 1, 1};
    float AlphaSpeed = 0;
    float CurAlpha = 1;

    // Called once per frame by its emitter with the frame's game time.
    virtual void Step(float dt);
    // Puts position, rotation, scale, picture and alpha on the picture object.
    void Apply() const;
    // Ready to run again (the emitter sets the values after this).
    virtual void Revive();

  protected:
    void SetVisible(bool on) const;
    void Die();
};

}  // namespace game
