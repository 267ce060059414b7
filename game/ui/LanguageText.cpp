#include "game/ui/LanguageText.h"

#include "engine/core/FieldTable.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/shell/CurrentLanguage.h"
#include "game/shell/LanguageService.h"
#include "game/ui/FontHelper.h"

namespace game {

P38_REGISTER_COMPONENT(LanguageText);

namespace {

// A language switch re-renders every label of the scene with its own file, key and arguments
// (hidden labels too, so they do not come back in the old language), then gives every
// FontHelper its font again.
void RelabelScene() {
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

const bool relabelInstalled = (CurrentLanguage::relabel = &RelabelScene, true);

}  // namespace

engine::Text* LanguageText::Text() {
    if (!lb) lb = GetComponent<engine::Text>();
    return lb;
}

void LanguageText::SetText(std::string_view file, std::string_view key,
                           std::vector<std::string> args) {
    File = std::string(file);
    Key = std::string(key);
    param = std::move(args);
    if (engine::Text* label = Text()) {
        label->text = LanguageService::Instance().GetFromFile(File, Key, label->text, param);
    }
    issetText = true;
}

void LanguageText::SetPlain(std::string_view text) {
    File.clear();
    Key.clear();
    param.clear();
    issetText = true;
    if (engine::Text* label = Text()) label->text = std::string(text);
}

void LanguageText::Rerender() {
    if (File.empty() || Key.empty()) return;
    SetText(File, Key, param);
}

void LanguageText::OnEnable() {
    if (issetText || File.empty() || Key.empty()) return;
    if (engine::Text* label = Text())
        label->text = LanguageService::Instance().GetFromFile(File, Key, label->text);
}

void LanguageText::Fields(engine::FieldTable& f) {
    f.Add("File", &LanguageText::File);
    f.Add("Key", &LanguageText::Key);
}

}  // namespace game
