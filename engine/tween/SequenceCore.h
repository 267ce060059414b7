#pragma once
// The timeline of a sequence: tweens, intervals and callbacks placed at times on one
// timeline that plays, loops and eases like a single tween. The tweens inside belong to it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
  public:
    SequenceCore() { ease = Ease::Linear; }

    // Places `tween` at `at` seconds; an endless tween plays one loop in a sequence.
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(double at, std::function<void()> callback);
    // Start of the last tween placed (where Join puts the next one).
    double lastStart() const { return lastStart_; }
    void Extend(double seconds) {
        duration = static_cast<float>(std::max<double>(duration, seconds));
    }

    bool HasTarget(const void* key) const override;

  protected:
    void Render(double fraction, int loop, bool fire) override;
    void Rewind() override;

  private:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
    };

    void MoveTo(double position, bool fire);

    std::vector<Item> items_;  // sorted by start, insertion order among equals
    double lastStart_ = 0;
    double position_ = -1;  // where the timeline was last shown; -1 before the start
    int loop_ = 0;
};

}  // namespace engine
