#pragma once
// The back key: a stack of handlers by key and the game-time scale the top one asks for.
// A long-lived service of the first scene: the first copy to wake is BackKeyManager::Instance and
// survives scene loads; a duplicate (the first scene loaded again) destroys itself at once.
#include "engine/core/Component.h"

namespace game {

class BackKeyManager : public engine::Component {
  public:
    static inline BackKeyManager* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Not called at start-up; handlers register as their dialogs open.
    void InitStart();
    // InitStart has run in this launch.
    bool started() const { return started_; }

  private:
    bool started_ = false;
};

}  // namespace game
