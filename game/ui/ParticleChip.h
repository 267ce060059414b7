#pragma once
// One flying chip of a chip-collect group, on real time (it flies on while game time stands
// still): after its delay it bursts out for ExplosionTime, waits Index x 0.1 s, then flies two
// chained quadratic Bézier legs of 0.6 s each into the balance display, where it disappears
// and makes the balance icon shimmer 0.2 s longer.
#include <functional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Image;
}

namespace game {

class FrameImage;

class ParticleChip {
  public:
    engine::Image* Icon = nullptr;
    FrameImage* FrameImageChip = nullptr;  // spins the chip picture in flight
    bool IsEffect = false;
    int Index = 0;
    float Delay = 0;
    float ExplosionTime = 0;
    float BezierDelay = 0;
    float BezierTime1 = 0;
    float BezierTime1Set = 0.6f;
    float BezierTime2 = 0;
    float BezierTime2Set = 0.6f;
    engine::Vector2 Speed, SpeedAdd, CurPosition;
    engine::Vector2 StartPosition, B1Position1, B1Position2, B1Position3, EndPosition;
    engine::Vector3 ScaleSpeed, CurScale{1, 1, 1};
    float AlphaSpeed = 0;
    float CurAlpha = 1;
    double lastTime = 0;

    // Called when the chip reaches the end (the group makes the balance icon shimmer).
    std::function<void()> OnArrive;

    // Shows the chip at its current scale, resets the Bézier timers and notes the time.
    void EffectStart();
    // One update with the real time since the chip's previous update.
    void Step();

  private:
    enum class Phase { Waiting, Burst, Stagger, Leg1, Leg2 };
    void Apply() const;
    Phase phase_ = Phase::Waiting;
};

}  // namespace game
