#include "game/device/CurrentLanguage.h"

#include "game/shell/GameDataManager.h"

namespace game {

std::string CurrentLanguage::Language() {
    if (GameDataManager::GameData && !GameDataManager::GameData->Language.empty())
        return GameDataManager::GameData->Language;
    stored_ = "English";
    return stored_;
}

void CurrentLanguage::SetLanguage(std::string_view value) {
    stored_ = std::string(value);
}

}  // namespace game
