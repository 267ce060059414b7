/*
 * Sets up the menu and answers its buttons and the back key. Start registers the back key, lets
 * every list entry initialise itself, sizes the scroll content from those still active and then
 * applies the hand-over locks. OnClick loads the dialog for an index, and the back key takes the
 * same path as index 0. OnDestroy withdraws the registration and gives up Instance.
 */
#include "game/menu/MenuScene.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldTable.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "game/menu/HandOver.h"
#include "game/menu/RoomItem.h"
#include "game/shell/Config.h"
#include "game/ui/AudioManager.h"
#include "game/ui/BackKeyManager.h"
#include "game/ui/ChipInfo.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/NeighbourCalls.h"
#include "game/ui/ParticlesChipCollect.h"

namespace game {

P38_REGISTER_COMPONENT(MenuScene);

void MenuScene::Awake() {
    Instance = this;
}

void MenuScene::Start() {
    UIParent = engine::World::Find("Canvas");
    if (BackKeyManager::Instance) {
        // The handler captures this, so it must not outlive the menu; registered_ tells OnDestroy
        // that there is something to withdraw.
        BackKeyManager::Instance->Register("MenuScene", 1, [this] { BackKeyPressed(); });
        registered_ = true;
    }
    const float ratio = Config::RatioScreen_Original();
    if (ratio < 1) {
        // Dividing by a ratio below 1 widens the list: at 0.8 it becomes 1600 units and its
        // viewport 1578.75.
        if (RoomItemsRect) RoomItemsRect->rect().sizeDelta.x = 1280 / ratio;
        if (RoomItemsViewportRect) RoomItemsViewportRect->rect().sizeDelta.x = 1263 / ratio;
    }
    // Nine active entries make the content 9 * 380 + 60 = 3480 units wide; with one hidden it is
    // 3100.
    int shown = 0;
    for (RoomItem* item : RoomItemList) {
        if (!item) continue;
        // Init may hide its entry, so the active flag has to be read after it.
        item->Init();
        if (item->node()->activeSelf()) ++shown;
    }
    // Hidden entries (rooms the configuration lacks) take no place in the list.
    if (RoomItemsContentRect)
        RoomItemsContentRect->rect().sizeDelta = {static_cast<float>(shown) * kEntryWidth + 60,
                                                  kContentHeight};
    // The free bonus's chips fly to the balance (the other groups are aimed by their own
    // dialogs and buttons when they open).
    if (BonusController && ChipInfo)
        if (auto* flight = BonusController->GetComponentInChildren<ParticlesChipCollect>(true))
            if (engine::Node* space = flight->node()->parent())
                flight->Intial(ChipInfo->IconPosIn(*space));
    // The list entries have already locked themselves in Init; this branch locks the controls
    // around them.
    if (HandOver::Active()) {
        if (ChipInfo) ChipInfo->SetButtonEnable(false);
        if (LevelInfo) LevelInfo->canClick = false;
        SetNeighbourEnabled(VideoAdController, false);
        SetNeighbourEnabled(BonusController, false);
        SetNeighbourEnabled(AchieveController, false);
        if (HandAnimator) {
            HandAnimator->SetActive(true);
            // The hand taps toward the first room.
            engine::LocalMoveY(HandAnimator, HandAnimator->rect().localPosition().y - 24, 0.5f)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetRealTime();
        }
    } else if (HandAnimator) {
        // Hidden explicitly, so the hand's state in the layout does not matter.
        HandAnimator->SetActive(false);
    }
}

void MenuScene::OnDestroy() {
    // Another menu may have taken Instance by now, and its pointer must stay.
    if (Instance == this) Instance = nullptr;
    if (registered_ && BackKeyManager::Instance) BackKeyManager::Instance->UnRegister("MenuScene");
    registered_ = false;
}

void MenuScene::OnClick(int index) {
    // In the hand-over quitting still works, while the other indices return before even the click
    // sound.
    if (HandOver::Active() && index != 0) return;
    if (AudioManager::Init) AudioManager::Init->PlayBtnClick();
    // Covers a click that comes while UIParent is unset, such as before Start.
    engine::Node* root = UIParent ? UIParent : engine::World::Find("Canvas");
    switch (index) {
        case 0:
            if (root) engine::Resources::LoadLayout(QuitPath, root);
            break;
        case 2:
            // Loaded without a parent, so unlike the quit and settings panels it does not depend
            // on finding the canvas.
            engine::Resources::LoadLayout(ShopPath, nullptr);
            break;
        case 5:
            if (root) engine::Resources::LoadLayout(SettingPath, root);
            break;
        default:
            break;
    }
}

void MenuScene::HideUI(bool hide) {
    if (UIParent) UIParent->SetActive(!hide);
}

void MenuScene::Fields(engine::FieldTable& f) {
    f.Add("BonusController", &MenuScene::BonusController);
    f.Add("ChipInfo", &MenuScene::ChipInfo);
    f.Add("HandAnimator", &MenuScene::HandAnimator);
    f.Add("LevelInfo", &MenuScene::LevelInfo);
    f.Add("RoomItemsRect", &MenuScene::RoomItemsRect);
    f.Add("RoomItemsViewportRect", &MenuScene::RoomItemsViewportRect);
    f.Add("RoomItemsContentRect", &MenuScene::RoomItemsContentRect);
    f.Add("RoomItemList", &MenuScene::RoomItemList);
    f.Add("UIParent", &MenuScene::UIParent);
    f.Add("VideoAdController", &MenuScene::VideoAdController);
    f.Add("AchieveController", &MenuScene::AchieveController);
    // Layout buttons reach the method by this string, so a rename must be made there too.
    f.Method("OnClick", &MenuScene::OnClick);
    f.Method("BackKeyPressed", &MenuScene::BackKeyPressed);
}

}  // namespace game
