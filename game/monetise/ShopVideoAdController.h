#pragma once
// The shop's video row: "Watch a video for N free chips" with the watch button and the film
// icon while a video is available, else "no videos right now" with a clock. Its tips dialog
// opens inside the shop, and no chips fly there.
#include "game/monetise/BaseVideoAdController.h"

namespace engine {
class Text;
}

namespace game {

class ShopVideoAdController : public BaseVideoAdController {
  public:
    engine::Text* VideoAdDescText = nullptr;
    engine::Node* watchBtn = nullptr;
    engine::Node* videoIcon = nullptr;
    engine::Node* tipIcon = nullptr;

    ShopVideoAdController() { ExistScene = VideoSource::Shop; }
    void Init(bool play);
    void VungleHelperOnAdPlayableEvent(VungleHelper* sender, ADEventArgs e) override;
    static void Fields(engine::FieldTable& f);

  protected:
    void OnStarted() override;
};

}  // namespace game
