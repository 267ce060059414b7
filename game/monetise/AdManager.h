#pragma once
// The cross-promotion service: the native-advertisement panel and the more-games links.
// A long-lived service of the first scene: the first copy to wake is AdManager::Instance and
// survives scene loads; a duplicate (the first scene loaded again) destroys itself at once.
#include "engine/core/Component.h"

namespace game {

class AdManager : public engine::Component {
  public:
    static inline AdManager* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Not called at start-up; the cross-promotion is set up when first shown.
    void InitStart();
    // InitStart has run in this launch.
    bool started() const { return started_; }

  private:
    bool started_ = false;
};

}  // namespace game
