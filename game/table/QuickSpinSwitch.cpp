/*
 * Flips the record's QuickSpin on a tap and draws the button from the current setting. OnClick
 * does not redraw by itself: it saves, then announces the change, and the listener registered in
 * Start calls Show.
 */
#include "game/table/QuickSpinSwitch.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progress/SaveService.h"
#include "game/shell/ComfortSettings.h"
#include "game/shell/GameData.h"
#include "game/shell/GameDataManager.h"
#include "game/ui/AudioManager.h"

namespace game {

P38_REGISTER_COMPONENT(QuickSpinSwitch);

void QuickSpinSwitch::Start() {
    listening_ = ComfortSettings::Listen([this] { Show(); });
    Show();
}

// The listener captures this component, so it must be gone before the component is. Zeroing the id
// keeps a second call from removing it again.
void QuickSpinSwitch::OnDestroy() {
    if (listening_) ComfortSettings::Unlisten(listening_);
    listening_ = 0;
}

void QuickSpinSwitch::OnClick() {
    GameData* record = GameDataManager::GameData.get();
    if (!record) return;
    if (AudioManager::Init) AudioManager::Init->PlayBtnClick();
    record->QuickSpin = !record->QuickSpin;
    // Kept at once, as the settings keep it.
    SaveService::TrySaveData();
    ComfortSettings::Changed();
}

void QuickSpinSwitch::Show() {
    const bool on = ComfortSettings::Current().QuickSpin;
    const std::string picture = on ? kOn : kOff;
    if (auto* image = GetComponent<engine::Image>()) image->sprite = picture;
    // Both pictures need a "_pressed" partner under the same path.
    if (auto* button = GetComponent<engine::Button>()) button->pressedSprite = picture + "_pressed";
}

void QuickSpinSwitch::Fields(engine::FieldTable& f) {
    f.Method("OnClick", &QuickSpinSwitch::OnClick);
}

}  // namespace game
