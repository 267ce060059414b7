#include "game/shell/CurrentLanguage.h"

#include "engine/store/KeyValueStore.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/LanguageService.h"

namespace game {

std::string CurrentLanguage::Language() {
    if (GameDataManager::GameData && !GameDataManager::GameData->Language.empty())
        return GameDataManager::GameData->Language;
    stored_ = "English";
    return stored_;
}

void CurrentLanguage::SetLanguage(std::string_view value) {
    stored_ = std::string(value);
    if (relabel) relabel();
}

void CurrentLanguage::Switch(std::string_view name) {
    if (GameDataManager::GameData) GameDataManager::GameData->Language = std::string(name);
    LanguageService::Instance().SetLanguage(LanguageInfo{std::string(name)});
    SetLanguage(name);
    engine::GetKeyValueStore().SetString(StoreKey, name);
}

}  // namespace game
