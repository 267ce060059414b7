#pragma once
// The menu's free bonus: BonusReward chips every BonusTime seconds, measured on the
// synchronised game clock only (the button is hidden for the whole menu visit when the clock
// could not be synchronised, so a device clock set forward or back changes nothing). While
// waiting it shows the countdown "h:m:s"; when ready the collect button with its frame.
// Collecting keeps the chips pending ("Bonus") while they fly, and credits them 3 s later —
// or at once when the menu closes first, so leaving never loses them.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/IButtonLock.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class BreathScale;
class FrameImage;
class ParticlesChipCollect;

class BonusController : public engine::Component, public IButtonLock {
  public:
    static constexpr const char* PotKey = "Bonus";

    engine::Button* BonusCollectBtn = nullptr;
    engine::Text* BonusText = nullptr;  // its parent is the countdown group
    engine::Text* NumText = nullptr;
    ::game::FrameImage* FrameImage = nullptr;
    bool canClick = true;
    ParticlesChipCollect* CurParticlesChipCollect = nullptr;
    ::game::BreathScale* BreathScale = nullptr;
    bool isadd = true;  // the last collected bonus has been credited

    void OnClick();
    void SetButtonEnable(bool enable) override { canClick = enable; }
    void CheckBonusStatus(bool canCollect);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Fields(engine::FieldTable& f);

  private:
    engine::Routine Crediting();
    void Credit();
    int shown_ = -1;  // the state CheckBonusStatus last showed: 0 waiting, 1 collectable
};

}  // namespace game
