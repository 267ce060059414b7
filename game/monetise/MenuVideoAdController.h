#pragma once
// The menu's video button: while a video is available a light sweeps across it about every
// 1.5 s; the reward's chips fly to the menu's chip icon.
#include "game/monetise/BaseVideoAdController.h"

namespace game {

class MenuVideoAdController : public BaseVideoAdController {
  public:
    engine::Node* spineLight = nullptr;
    float spineDelay = 0.5f;
    bool startSpine = false;
    bool canSpine = false;
    engine::Vector3 startSpinePos;

    MenuVideoAdController() { ExistScene = VideoSource::Menu; }
    void VungleHelperOnAdPlayableEvent(VungleHelper* sender, ADEventArgs e) override;
    engine::Vector3 GetEffectTarget() const override;
    static void Fields(engine::FieldTable& f);

  protected:
    void OnStarted() override;
    void OnFrame() override;
};

}  // namespace game
