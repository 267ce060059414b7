#pragma once
// The rewarded-video service: loads and shows the rewarded video and pays its chips.
// A long-lived service of the first scene: the first copy to wake is VungleHelper::Instance and
// survives scene loads; a duplicate (the first scene loaded again) destroys itself at once.
#include "engine/core/Component.h"

namespace game {

class VungleHelper : public engine::Component {
  public:
    static inline VungleHelper* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Start-up step 4: starts the video network and the first load.
    void InitStart();
    // InitStart has run in this launch.
    bool started() const { return started_; }

  private:
    bool started_ = false;
};

}  // namespace game
