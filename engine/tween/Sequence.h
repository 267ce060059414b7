#pragma once
// A sequence of tweens on one timeline, DOTween style:
//
//   engine::Sequence s = engine::Sequence::Create();
//   s.Append(moveIn).Join(fadeIn).AppendInterval(1).AppendCallback(show).Append(moveOut);
//
// Tweens put into a sequence are played by it (the manager no longer steps them alone);
// the sequence loops, eases (linear by default), pauses and is killed as a whole.
#include <functional>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
  public:
    // A new, empty sequence that starts at the next TweenManager::Step.
    static Sequence Create();

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // Together with the last tween appended or inserted.
    Sequence& Join(const Tween& tween);
    // At `at` seconds from the sequence's start.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    // Length of one loop (without the sequence's own delay).
    double Length() const;

  private:
    Sequence() = default;
    SequenceCore* sequence() const;
};

}  // namespace engine
