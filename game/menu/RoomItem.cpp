/*
 * Fills in one menu entry and carries out its tap, choosing what to do by SceneIndex. Rooms take
 * their data through RoomAt, and both the label and the tap ask WheelOfRoomNow, so the wheel shown
 * and the wheel played are worked out by the same rule. A tap on a room writes the ledger first
 * and then starts the scene load; the other entries open a panel or a link. Work that has to wait
 * runs in two free coroutines, which hold no pointer to the entry itself.
 */
#include "game/menu/RoomItem.h"

#include <string>

#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/HandOver.h"
#include "game/progress/Tombstone.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/ExtensionHelper.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/RoomWheel.h"
#include "game/shell/XmlConfigManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogPanel.h"

namespace game {

P38_REGISTER_COMPONENT(RoomItem);

namespace {

// Null stands for no such room: no configuration, a negative index, or one past the list, such as
// 3 when three rooms are configured. The pointer leads into PlayModeList itself, so use it at once
// and do not keep it.
const PlayMode* RoomAt(int32_t index) {
    const auto config = XmlConfigManager::Instance()->XmlConfig;
    if (!config || index < 0 || index >= static_cast<int32_t>(config->PlayModeList.size()))
        return nullptr;
    return &config->PlayModeList[static_cast<size_t>(index)];
}

// The wheel `room` is played on now (the record's choice for a room that names none).
WheelKind WheelOfRoomNow(const PlayMode& room) {
    // Without a record there is no player's choice to consult, so a room that names no wheel falls
    // back to the American one.
    if (!GameDataManager::GameData) return NamedWheel(room).value_or(WheelKind::American);
    return WheelOfRoom(room, *GameDataManager::GameData);
}

// Takes the scene name by value: the coroutine may still run after OnClick has returned, when a
// reference to its temporary string would dangle.
engine::Routine LoadRoom(float startTime, std::string scene) {
    co_await engine::SceneManager::LoadAsync(scene);
    engine::Debugger::Log("Loading Scene:" +
                          std::to_string(engine::Time::realtimeSinceStartup - startTime));
}

engine::Routine ShowLater(engine::Weak<engine::Node> panel) {
    co_await engine::WaitSeconds(0.1);
    // The panel may have been destroyed during the wait, so it is fetched again through the weak
    // handle and left alone if it is gone.
    if (engine::Node* n = panel.get(); n && !n->destroyed()) n->SetActive(true);
}

}  // namespace

const char* RoomItem::PromoLinkSetting(int32_t index) {
    switch (index) {
        case 6:
            return "PromoLink1";
        case 7:
            return "PromoLink2";
        case 8:
            return "PromoLink3";
        default:
            return "";
    }
}

void RoomItem::Init() {
    if (SceneIndex >= 0 && SceneIndex <= 3) {
        const PlayMode* room = RoomAt(SceneIndex);
        if (!room) {
            node()->SetActive(false);
            return;
        }
        if (BetValueText)
            DialogPanel::SetPlain(BetValueText, ExtensionHelper::ToBetString(room->MinBet) + "-" +
                                                    ExtensionHelper::ToBetString(room->MaxBet));
        ShowWheel();
    }
    // Standing outside the room branch, this locks entries 4 to 8 as well as rooms 1 to 3.
    if (HandOver::Active() && SceneIndex != 0 && Btn) Btn->SetInteractable(false);
}

void RoomItem::ShowWheel() {
    const PlayMode* room = RoomAt(SceneIndex);
    if (!WheelText || !room || SceneIndex > 3) return;
    const WheelKind wheel = WheelOfRoomNow(*room);
    DialogPanel::SetLabel(
        WheelText, wheel == WheelKind::European ? "Menu.WheelEuropean" : "Menu.WheelAmerican");
}

void RoomItem::OnClick() {
    if (HandOver::Active()) {
        // The first room opens the hand-over's way out; the others are locked in it.
        if (SceneIndex != 0) return;
        HandOver::Finish();
    }
    if (AudioManager::Init) AudioManager::Init->PlayBtnClick();
    if (SceneIndex >= 0 && SceneIndex <= 3) {
        if (!RoomAt(SceneIndex)) return;
        startTime = static_cast<float>(engine::Time::realtimeSinceStartup);
        Tombstone& ledger = Tombstone::Instance();
        // The ledger is filled before the load starts, and the scene name below is derived from
        // the same TableWheel, so both agree on the wheel.
        ledger.PlayModeId = SceneIndex;
        ledger.TableWheel = WheelOfRoomNow(*RoomAt(SceneIndex));
        // Owned by nobody: the load outlives this entry's scene.
        engine::Routines::Start(
            LoadRoom(startTime, std::string(TableSceneName(ledger.TableWheel))));
    } else if (SceneIndex == 4) {
        if (engine::Node* favo = engine::Resources::LoadLayout(FavoPath, nullptr)) {
            // Hidden as soon as it is loaded; ShowLater turns it on a tenth of a second later.
            favo->SetActive(false);
            engine::Routines::Start(ShowLater(favo));
        }
    } else if (SceneIndex == 5) {
        // Looked up by name only while no parent is set, then kept for later taps.
        if (!UIParent) UIParent = engine::World::Find("Canvas");
        if (UIParent) engine::Resources::LoadLayout(MoreGamePath, UIParent);
    } else if (SceneIndex >= 6 && SceneIndex <= 8) {
        const std::string link = BuildSettings::Get(PromoLinkSetting(SceneIndex));
        // Subtracting 5 gives the number in the setting's name: entry 7 warns about link 2, which
        // is PromoLink2.
        if (link.empty())
            engine::Debugger::Warn("No cross-promotion link " + std::to_string(SceneIndex - 5));
        else
            engine::GetUrlOpener().Open(link);
    }
}

void RoomItem::Fields(engine::FieldTable& f) {
    f.Add("BetValueText", &RoomItem::BetValueText);
    f.Add("WheelText", &RoomItem::WheelText);
    f.Add("Btn", &RoomItem::Btn);
    f.Add("SceneIndex", &RoomItem::SceneIndex);
    f.Add("UIParent", &RoomItem::UIParent);
    f.Method("OnClick", &RoomItem::OnClick);
}

}  // namespace game
