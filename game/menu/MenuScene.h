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
    // How far the list's right arrow reaches in from the list's right end, and the room left
    // between it and the fourth room.
    static constexpr float kArrowReach = 80;
    static constexpr float kArrowGap = 6;
    // How much of the entry after the four rooms shows at the view's end, at the least, when
    // any of it does.
    static constexpr float kFifthPeek = 40;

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
    void LateUpdate() override;
    void OnDestroy() override;
    static void Fields(engine::FieldTable& f);

  private:
    // The room list laid out for the screen's shape (wider than 16:9 it widens with it).
    void FitRoomList();
    bool registered_ = false;
    int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace game
