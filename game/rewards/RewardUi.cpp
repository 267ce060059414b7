/*
 * Stateless helpers that forward to the audio, record, configuration and dialog managers, reading
 * them afresh on each call, and build display strings and picture paths.
 */
#include "game/rewards/RewardUi.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/XmlConfigManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogPanel.h"

namespace game::rewards {

void PlayClip(std::string_view name) {
    if (AudioManager::Init) AudioManager::Init->PlayOneShot(std::string(name));
}

void PlayClick() {
    if (AudioManager::Init) AudioManager::Init->PlayBtnClick();
}

GameData* Record() {
    // A borrowed pointer: the record stays owned by GameDataManager, so callers must not delete
    // it.
    return GameDataManager::GameData.get();
}

std::shared_ptr<const XmlConfig> Config() {
    // The shared pointer keeps the caller's configuration alive even if the manager later holds
    // another.
    return XmlConfigManager::Instance()->XmlConfig;
}

void SetText(engine::Text* label, std::string_view group, std::string_view key,
             std::vector<std::string> args) {
    DialogPanel::SetLabel(label, key, std::move(args), group);
}

void SetPlain(engine::Text* label, std::string_view text) {
    DialogPanel::SetPlain(label, text);
}

std::string N0(int64_t value) {
    const bool negative = value < 0;
    // The sign is taken off so that the grouping counts digits only, and put back at the end.
    std::string digits = std::to_string(negative ? -value : value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever a multiple of three digits remains: 1234567 gets them at i = 1 and
        // i = 4. The i > 0 test keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string FavoPicture(int32_t group, std::string_view name) {
    return "Textures/FavoPanel/Group" + std::to_string(group) + "/" + std::string(name);
}

std::string GroupIconPicture(int32_t group) {
    return "Textures/FavoPanel/GroupIcon/favoIcon_" + std::to_string(group);
}

void SetActive(engine::Node* n, bool on) {
    // SetActive runs only on a real change of state; a null node is ignored.
    if (n && n->activeSelf() != on) n->SetActive(on);
}

}  // namespace game::rewards
