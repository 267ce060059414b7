#pragma once
// Runs every live tween once per frame. The main loop calls Step after the components'
// updates; destroying a node calls KillTarget(node) so nothing moves a node that is gone.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class TweenManager {
  public:
    static TweenManager& Instance();

    // Starts running `tween` from the next Step (tween factories call this).
    void Add(std::shared_ptr<TweenCore> tween);
    // Moves game-time tweens by `gameDt` and real-time ones by `realDt`. Tweens added while
    // stepping start at the next Step. A tween whose setter throws is logged and killed.
    void Step(float gameDt, float realDt);
    // Kills every tween moving `target` (including sequences holding one); returns how many.
    int KillTarget(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    // Tweens still running (not finished, not owned by a sequence).
    std::size_t ActiveCount() const;
    bool IsTweening(const void* target) const;

  private:
    void Prune();

    bool stepping_ = false;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
