#include "game/menu/LanguageBtn.h"

#include <algorithm>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/SettingPanel.h"
#include "game/progress/SaveService.h"
#include "game/shell/CurrentLanguage.h"
#include "game/shell/GameDataManager.h"

namespace game {

P38_REGISTER_COMPONENT(LanguageBtn);

void LanguageBtn::Awake() {
    all_.push_back(this);
    // The tick sits on the language in use from the start.
    Refresh();
}

void LanguageBtn::OnDestroy() {
    // The list is static and outlives the scene; an entry left in it would be a dangling pointer
    // at the next click.
    all_.erase(std::remove(all_.begin(), all_.end(), this), all_.end());
}

void LanguageBtn::OnClick() {
    const std::string name(SupportLanguageName(Language));
    engine::Node* chooser = node()->parent();
    if (GameDataManager::GameData && GameDataManager::GameData->Language == name) {
        if (chooser) chooser->SetActive(false);
        return;
    }
    CurrentLanguage::Switch(name);
    // The record carries the language too, and a launch reads it first: saved at once, or a
    // kill brings the old language back.
    SaveService::TrySaveData();
    for (LanguageBtn* b : std::vector<LanguageBtn*>(all_))
        b->Refresh();
    if (chooser) chooser->SetActive(false);
    if (SettingPanel::Instance) SettingPanel::Instance->RefreshLanguage();
}

void LanguageBtn::Refresh() {
    if (SelectImage)
        SelectImage->SetActive(CurrentLanguage::Language() == SupportLanguageName(Language));
}

void LanguageBtn::Fields(engine::FieldTable& f) {
    f.Add("CountryIcon", &LanguageBtn::CountryIcon);
    f.Add("Language", &LanguageBtn::Language);
    f.Add("languageText", &LanguageBtn::languageText);
    f.Add("SelectImage", &LanguageBtn::SelectImage);
    f.Method("OnClick", &LanguageBtn::OnClick);
    f.Method("Refresh", &LanguageBtn::Refresh);
}

}  // namespace game
