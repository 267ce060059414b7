#pragma once
// The gift box badge at the table: the spins counted toward the gift box (PlayerGift, up to
// 20), hidden while none; it breathes for 3 s every 8 s. A tap opens "Prefabs/UI/FBNativePanel"
// (GiftBoxPanel), where the counted spins are collected as chips; the table pays them out and
// calls AddCoinEffect for the chips' flight.
#include <cstdint>

#include "engine/core/Component.h"
#include "game/ui/IButtonLock.h"
#include "game/ui/ICoinEffect.h"

namespace engine {
class Text;
}

namespace game {

class BreathScale;
class ParticlesChipCollect;

class GiftBoxController : public engine::Component, public IButtonLock, public ICoinEffect {
  public:
    static inline GiftBoxController* Instance = nullptr;
    static constexpr const char* PanelPath = "Prefabs/UI/FBNativePanel";

    bool canClick = true;
    ParticlesChipCollect* CurParticlesChipCollect = nullptr;
    int32_t giftboxCount = 0;
    engine::Text* GiftboxText = nullptr;
    BreathScale* GiftBreathScale = nullptr;  // its node is the badge
    float showTime = 0;
    engine::Node* UIParent = nullptr;

    void OnClick();
    void SetButtonEnable(bool enable) override { canClick = enable; }
    void AddCoinEffect() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Fields(engine::FieldTable& f);

  private:
    void RefreshBadge();
};

}  // namespace game
