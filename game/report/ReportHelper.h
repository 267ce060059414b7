#pragma once
// The reporting service: reports of logins, purchases, chip movements and play, with a persistent
// retry queue. A long-lived service of the first scene: the first copy to wake is
// ReportHelper::Instance and survives scene loads; a duplicate (the first scene loaded again)
// destroys itself at once.
#include "engine/core/Component.h"

namespace game {

class ReportHelper : public engine::Component {
  public:
    static inline ReportHelper* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Start-up step 4: loads the pending report queue and sends the login report.
    void InitStart();
    // InitStart has run in this launch.
    bool started() const { return started_; }

  private:
    bool started_ = false;
};

}  // namespace game
