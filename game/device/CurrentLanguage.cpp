/*
 * Answers which language is in use and carries out a switch. Switch updates the record and the
 * language service, has SetLanguage redraw labels and fonts under every root, and writes the
 * key/value store last.
 */
#include "game/device/CurrentLanguage.h"

#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/device/FontHelper.h"
#include "game/device/LanguageService.h"
#include "game/device/LanguageText.h"
#include "game/shell/GameDataManager.h"

namespace game {

std::string CurrentLanguage::Language() {
    // The record wins: while it names a language, a name given to SetLanguage alone does not
    // change this answer.
    if (GameDataManager::GameData && !GameDataManager::GameData->Language.empty())
        return GameDataManager::GameData->Language;
    stored_ = "English";
    return stored_;
}

void CurrentLanguage::SetLanguage(std::string_view value) {
    stored_ = std::string(value);
    for (engine::Node* root : engine::World::Roots()) {
        // Each label keeps its own arguments: a count or a name survives the switch.
        for (LanguageText* label : root->GetComponentsInChildren<LanguageText>(true))
            label->Rerender();
    }
    for (engine::Node* root : engine::World::Roots()) {
        for (FontHelper* font : root->GetComponentsInChildren<FontHelper>(true))
            font->Refresh();
    }
}

void CurrentLanguage::Switch(std::string_view name) {
    if (GameDataManager::GameData) GameDataManager::GameData->Language = std::string(name);
    // The service must have the new language before SetLanguage runs, because each re-rendered
    // label fetches its text from it.
    LanguageService::Instance().SetLanguage(LanguageInfo{std::string(name)});
    SetLanguage(name);
    engine::GetKeyValueStore().SetString(StoreKey, name);
}

}  // namespace game
