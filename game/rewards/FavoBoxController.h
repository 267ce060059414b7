#pragma once
// The favo box button at the table: its energy bar (FavoBoxCount against FavoBoxLimit; more
// than the limit reads limit/limit), the idle and ready animations, and the press that takes
// one opening's energy and opens "Prefabs/UI/FavoBoxPanel". FavoBoxController::Instance.
#include <cstdint>

#include "engine/core/Component.h"
#include "game/ui/IButtonLock.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

class FavoBoxController : public engine::Component, public IButtonLock {
  public:
    static inline FavoBoxController* Instance = nullptr;
    static constexpr const char* PanelPath = "Prefabs/UI/FavoBoxPanel";

    engine::Image* barFront = nullptr;
    engine::Animator* BoxAnimator = nullptr;
    engine::Text* BarText = nullptr;
    int32_t favoBoxCount = 0;
    engine::Node* UIParent = nullptr;
    bool canClick = true;

    void Init();
    void OnClick();
    void SetButtonEnable(bool enable) override { canClick = enable; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
