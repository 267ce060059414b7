#include "game/menu/MenuScene.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/FieldTable.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/GridLayoutGroup.h"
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
        BackKeyManager::Instance->Register("MenuScene", 1, [this] { BackKeyPressed(); });
        registered_ = true;
    }
    FitRoomList();
    int shown = 0;
    for (RoomItem* item : RoomItemList) {
        if (!item) continue;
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
        HandAnimator->SetActive(false);
    }
}

void MenuScene::LateUpdate() {
    // A browser window resized or a phone turned: the list takes the new shape.
    if (engine::Screen::width != fittedWidth_ || engine::Screen::height != fittedHeight_)
        FitRoomList();
}

void MenuScene::FitRoomList() {
    fittedWidth_ = engine::Screen::width;
    fittedHeight_ = engine::Screen::height;
    if (!RoomItemsRect || !RoomItemsViewportRect) return;
    const float ratio = Config::RatioScreen_Original();
    const float widen = ratio < 1 ? 1 / ratio : 1;
    const float width = 1280 * widen, view = 1263 * widen;
    RoomItemsRect->rect().sizeDelta.x = width;
    RoomItemsViewportRect->rect().sizeDelta.x = view;
    // Where the view cannot hold the four rooms whole, left of the arrow at the list's right
    // end (16:9 and a little wider, every tablet), the entries are drawn smaller: no room is
    // cut by the edge while the list is at rest. The entry after them then shows by a good
    // part of a card, as on the widest phones, or not at all: never as a sliver at the edge.
    auto* grid = RoomItemsContentRect
                     ? RoomItemsContentRect->GetComponent<engine::GridLayoutGroup>()
                     : nullptr;
    if (!grid) return;
    const float fourRooms = grid->paddingLeft + 4 * grid->cellSize.x + 3 * grid->spacing.x;
    const float fifthStarts = fourRooms + grid->spacing.x;
    const float room = view / 2 + width / 2 - kArrowReach - kArrowGap;
    float scale = std::min(1.f, room / fourRooms);
    const float peek = view - scale * fifthStarts;
    if (peek > 0 && peek < kFifthPeek) scale = (view - kFifthPeek) / fifthStarts;
    RoomItemsContentRect->rect().localScale = {scale, scale, 1};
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
