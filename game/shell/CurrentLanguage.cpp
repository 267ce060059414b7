/*
 * Finds the language in use from the record, then the store, then a default, and carries out a
 * switch between languages. A switch updates the record and the language service before the labels
 * are redrawn, and writes the store last.
 */
#include "game/shell/CurrentLanguage.h"

#include "engine/core/Debugger.h"
#include "engine/store/KeyValueStore.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/LanguageService.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/SupportLanguage.h"

namespace game {

std::string CurrentLanguage::Language() {
    if (GameDataManager::GameData && !GameDataManager::GameData->Language.empty())
        return GameDataManager::GameData->Language;
    if (auto saved = Stored()) return *saved;
    stored_ = "English";
    return stored_;
}

std::optional<std::string> CurrentLanguage::Stored() {
    const auto raw = SaveDataHelper::GetStored(StoreKey);
    if (!raw) return std::nullopt;
    std::string name;
    try {
        name = SaveDataHelper::Decode<std::string>(*raw);
    } catch (const std::exception&) {
        name = *raw;  // the bare name of earlier versions (never valid stored-value text)
    }
    // Both ways of reading end in this check, so damaged text that fell through to the bare name
    // is still refused.
    for (std::string_view known : kSupportLanguageNames)
        if (name == known) return name;
    return std::nullopt;
}

void CurrentLanguage::SetLanguage(std::string_view value) {
    stored_ = std::string(value);
    if (relabel) relabel();
}

void CurrentLanguage::Switch(std::string_view name) {
    // The record comes first because Language() prefers it over the saved name.
    if (GameDataManager::GameData) GameDataManager::GameData->Language = std::string(name);
    LanguageService::Instance().SetLanguage(LanguageInfo{std::string(name)});
    SetLanguage(name);
    // As every stored value: the helper's encoding, flushed at once.
    try {
        // A failed save is only logged: the switch has already taken effect and stays for this
        // run.
        SaveDataHelper::SaveData(StoreKey, std::string(name));
    } catch (const std::exception& e) {
        engine::Debugger::Error("The language was not saved: {0}", e.what());
    }
}

}  // namespace game
