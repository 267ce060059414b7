#pragma once
// The chip balance display of the table and the menu: the record's balance less the chips
// lying on the table, rolling toward every change (a fifth of the gap per frame, the last
// nine chips one at a time) instead of jumping. Its icon is where collected chips fly to;
// tapping it opens the shop. One at a time: ChipInfo::Instance.
//
//   ChipInfo::Instance->SetFakeChip(totalOnTable);              // while betting
//   effect->Intial(ChipInfo::Instance->GetIconPos(true));      // where chips fly
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/ui/IButtonLock.h"

namespace engine {
class Text;
}

namespace game {

class FrameImage;

class ChipInfo : public engine::Component, public IButtonLock {
  public:
    static inline ChipInfo* Instance = nullptr;
    static constexpr const char* ShopPath = "Prefabs/UI/ShopPanel";

    bool canClick = true;
    FrameImage* ChipFrameImage = nullptr;  // the balance picture's shimmer
    engine::Text* ChipText = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* ParticleMeteor = nullptr;  // shown while the free bonus is ready

    int64_t currentChip = 0;     // shown now
    int64_t totalBet = 0;        // on the table, not yet taken from the balance
    int64_t fakePlayerChip = 0;  // balance - totalBet

    // One frame of rolling from `current` toward `target`.
    static int64_t RollStep(int64_t current, int64_t target);

    // The display's local position plus the icon's (plus the display parent's local position
    // with `addparentPos`).
    engine::Vector3 GetIconPos(bool addparentPos) const;
    // The icon's place in the local space of `parent`: the target for a chip-collect group
    // whose chips fly under `parent` (one not placed on the canvas itself).
    engine::Vector2 IconPosIn(const engine::Node& parent) const;
    void SetFakeChip(int64_t bet);
    void ResetFakeChip() { totalBet = 0; }
    void SetButtonEnable(bool _enable) override { canClick = _enable; }
    // With canClick: the click, then the shop.
    void OnClick();
    void StartParticleMeteor();
    void StopParticelMeteor();
    void SetBuyChip() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Fields(engine::FieldTable& f);

  private:
    static int64_t Balance();
    void ShowChip();
};

}  // namespace game
