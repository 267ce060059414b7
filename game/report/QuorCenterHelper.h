#pragma once
// The user-center service: the guest login that gives the player a user id.
// A long-lived service of the first scene: the first copy to wake is QuorCenterHelper::Instance and
// survives scene loads; a duplicate (the first scene loaded again) destroys itself at once.
#include "engine/core/Component.h"

namespace game {

class QuorCenterHelper : public engine::Component {
  public:
    static inline QuorCenterHelper* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Start-up step 4, only while the record's QuorLogin is false: starts the guest login.
    void InitStart();
    // InitStart has run in this launch.
    bool started() const { return started_; }

  private:
    bool started_ = false;
};

}  // namespace game
