#pragma once
// Music and one-shot sounds under "Audios/", silent when the record switches them off.
// A long-lived service of the first scene: the first copy to wake is AudioManager::Init and
// survives scene loads; a duplicate (the first scene loaded again) destroys itself at once.
#include "engine/core/Component.h"

namespace game {

class AudioManager : public engine::Component {
  public:
    static inline AudioManager* Init = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Start-up step 4: starts the background music.
    void InitStart();
    // InitStart has run in this launch.
    bool started() const { return started_; }

  private:
    bool started_ = false;
};

}  // namespace game
