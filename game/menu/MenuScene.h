#pragma once
// The menu scene's controller, on its root "Canvas": the balance, the level bar, the free
// bonus, video and achievement buttons, and the scrolling list of entries (four rooms, the
// favo collection, more games, three cross-promotion links). Right after the tutorial it runs
// the hand-over (HandOver): everything but the first room is locked and a hand points at it.
// One per menu scene: MenuScene::Instance.
//
// Buttons call "Canvas:OnClick" with 0 quit, 2 shop, 5 settings (other indices only click).
// The neighbour controls (BonusController, AchieveController, VideoAdController) are optional
// nodes; their IButtonLock locks them in the hand-over.
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/IHideUi.h"

namespace game {

class ChipInfo;
class LevelInfo;
class RoomItem;

class MenuScene : public engine::Component, public IHideUi {
  public:
    static inline MenuScene* Instance = nullptr;
    static constexpr const char* QuitPath = "Prefabs/UI/QuitPanel";
    static constexpr const char* ShopPath = "Prefabs/UI/ShopPanel";
    static constexpr const char* SettingPath = "Prefabs/UI/SettingPanel";
    // Each entry's width in the list, and the list's margins, in layout units.
    static constexpr float kEntryWidth = 380;
    static constexpr float kContentHeight = 497;

    engine::Node* BonusController = nullptr;
    game::ChipInfo* ChipInfo = nullptr;
    engine::Node* HandAnimator = nullptr;
    game::LevelInfo* LevelInfo = nullptr;
    engine::Node* RoomItemsRect = nullptr;
    engine::Node* RoomItemsViewportRect = nullptr;
    engine::Node* RoomItemsContentRect = nullptr;
    std::vector<RoomItem*> RoomItemList;
    engine::Node* UIParent = nullptr;
    engine::Node* VideoAdController = nullptr;
    engine::Node* AchieveController = nullptr;

    void OnClick(int index);
    void BackKeyPressed() { OnClick(0); }
    // Hides (true) or shows (false) the whole UI root; nothing before the menu has started.
    void HideUI(bool hide) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Fields(engine::FieldTable& f);

  private:
    bool registered_ = false;
};

}  // namespace game
