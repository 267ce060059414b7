#pragma once
// The menu's achievements button: a badge counting the achievements with a finished,
// unclaimed step (hidden at 0, with its glow), and the press that opens
// "Prefabs/UI/AchievementPanel" at the top level. AchieveController::Instance while it exists.
#include <cstdint>

#include "engine/core/Component.h"
#include "game/ui/IButtonLock.h"

namespace engine {
class Text;
}

namespace game {

class AchieveController : public engine::Component, public IButtonLock {
  public:
    static inline AchieveController* Instance = nullptr;
    static constexpr const char* PanelPath = "Prefabs/UI/AchievementPanel";

    bool canClick = true;
    int32_t giftboxCount = 0;
    engine::Text* GiftboxText = nullptr;  // the badge is its parent
    engine::Node* EffectGo = nullptr;

    void RefreshAchieveCount();
    void SetButtonEnable(bool enable) override { canClick = enable; }
    void OnClick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
