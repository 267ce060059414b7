#pragma once
// The purchase service: the product catalogue of the chip shop and the store's purchase flow.
// A long-lived service of the first scene: the first copy to wake is IAPHelper::Instance and
// survives scene loads; a duplicate (the first scene loaded again) destroys itself at once.
#include "engine/core/Component.h"

namespace game {

class IAPHelper : public engine::Component {
  public:
    static inline IAPHelper* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Start-up step 4, once the record is loaded: sets up the store's products.
    void InitStart();
    // InitStart has run in this launch.
    bool started() const { return started_; }

  private:
    bool started_ = false;
};

}  // namespace game
