/*
 * Lets the player pick the wheel for rooms that name none, and keeps that pick in the game record.
 * OnClick updates the record first and only then redraws the tabs and asks each menu room to
 * relabel itself, because both read the choice back from the record. This class holds no copy of
 * the choice, so Refresh can be called at any time.
 */
#include "game/menu/WheelChoice.h"

#include <utility>

#include "engine/core/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/HandOver.h"
#include "game/menu/MenuScene.h"
#include "game/menu/RoomItem.h"
#include "game/progress/SaveService.h"
#include "game/shell/GameData.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/RoomWheel.h"
#include "game/ui/AudioManager.h"

namespace game {

P38_REGISTER_COMPONENT(WheelChoice);

void WheelChoice::Start() {
    Refresh();
}

void WheelChoice::OnClick(int index) {
    if (index != 0 && index != 1) return;
    // Leaves before the click sound, so a locked tab stays silent.
    if (HandOver::Active() || !GameDataManager::GameData) return;
    if (AudioManager::Init) AudioManager::Init->PlayBtnClick();
    const WheelKind chosen = index == 1 ? WheelKind::European : WheelKind::American;
    GameData& record = *GameDataManager::GameData;
    // Tapping the lit tab again changes nothing in the record, so no save is made; the redraw
    // below still runs.
    if (ChosenWheel(record) != chosen) {
        ChooseWheel(record, chosen);
        SaveService::TrySaveData();
    }
    Refresh();
    if (MenuScene::Instance)
        for (RoomItem* room : MenuScene::Instance->RoomItemList)
            if (room) room->ShowWheel();
}

void WheelChoice::Refresh() {
    // Without a record this is false, so the American tab is lit, matching the wheel RoomItem
    // falls back to.
    const bool european =
        GameDataManager::GameData && ChosenWheel(*GameDataManager::GameData) == WheelKind::European;
    if (AmericanTab) AmericanTab->sprite = european ? OffSprite : OnSprite;
    if (EuropeanTab) EuropeanTab->sprite = european ? OnSprite : OffSprite;
    // The lit tab is gold: its name in dark ink, the other's in cream with an outline.
    for (auto [label, on] :
         {std::pair{AmericanLabel, !european}, std::pair{EuropeanLabel, european}}) {
        if (!label) continue;
        label->color = on ? engine::Color{58, 34, 0, 255} : engine::Color{255, 244, 214, 255};
        label->outline = !on;
    }
}

void WheelChoice::Fields(engine::FieldTable& f) {
    f.Add("AmericanTab", &WheelChoice::AmericanTab);
    f.Add("EuropeanTab", &WheelChoice::EuropeanTab);
    f.Add("AmericanLabel", &WheelChoice::AmericanLabel);
    f.Add("EuropeanLabel", &WheelChoice::EuropeanLabel);
    f.Add("OnSprite", &WheelChoice::OnSprite);
    f.Add("OffSprite", &WheelChoice::OffSprite);
    f.Method("OnClick", &WheelChoice::OnClick);
}

}  // namespace game
