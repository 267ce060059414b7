#pragma once
// The achievements screen: one card per achievement in a horizontal list, the claimable ones
// first. Opened at the top level by the menu's button; game time runs on underneath (scale 1);
// the back key closes it. AchievementPanel::Instance while it exists.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace game {

class AchievementItem;
class ParticlesChipCollect;

class AchievementPanel : public engine::Component {
  public:
    static inline AchievementPanel* Instance = nullptr;
    static constexpr const char* BackKey = "AchievementPanel";

    engine::Node* Btn_Close_Rect = nullptr;
    engine::Node* AchievementItemsRect = nullptr;
    engine::Node* AchievementItemsViewportRect = nullptr;
    ParticlesChipCollect* CurParticlesChipCollect = nullptr;
    std::vector<AchievementItem*> AchievementItemList;

    // 0 closes; every index clicks.
    void OnClick(int index);
    void BackKeyPressed() { OnClick(0); }
    // Chips fly from `world` to the balance.
    void CollectEffect(engine::Vector3 world);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Fields(engine::FieldTable& f);

  private:
    // The chips' end: the balance icon, in the space the chips fly in.
    void AimAtBalance();
    bool registered_ = false;
};

}  // namespace game
