#pragma once
// The table's video button: it slides into view while a video is available and out when not,
// its two decorations turn while it is shown, it names the reward in the short thousands form,
// and the reward's chips fly to the table's chip icon.
#include "game/monetise/BaseVideoAdController.h"

namespace engine {
class Text;
}

namespace game {

class VideoAdController : public BaseVideoAdController {
  public:
    engine::Node* z1 = nullptr;
    engine::Node* z2 = nullptr;
    engine::Text* coinText = nullptr;
    engine::Node* buttonRect = nullptr;  // the part that slides; this node when unset

    VideoAdController() { ExistScene = VideoSource::Play; }
    void VungleHelperOnAdPlayableEvent(VungleHelper* sender, ADEventArgs e) override;
    engine::Vector3 GetEffectTarget() const override;
    static void Fields(engine::FieldTable& f);

    static constexpr float kShownY = -50;
    static constexpr float kHiddenY = 60;

  protected:
    void OnStarted() override;
    void OnFrame() override;
};

}  // namespace game
