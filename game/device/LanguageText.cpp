/*
 * Fills a text label from a language file and remembers file, key and arguments, so that Rerender
 * can repeat the lookup after a switch. SetText and SetPlain raise issetText, which keeps OnEnable
 * from writing the layout's own text over theirs.
 */
#include "game/device/LanguageText.h"

#include "engine/core/FieldTable.h"
#include "engine/ui/Text.h"
#include "game/device/LanguageService.h"

namespace game {

P38_REGISTER_COMPONENT(LanguageText);

engine::Text* LanguageText::Text() {
    if (!lb) lb = GetComponent<engine::Text>();
    return lb;
}

void LanguageText::SetText(std::string_view file, std::string_view key,
                           std::vector<std::string> args) {
    // Rerender passes File and Key themselves as views, so each is copied to a temporary before it
    // is overwritten.
    File = std::string(file);
    Key = std::string(key);
    param = std::move(args);
    if (engine::Text* label = Text()) {
        label->text = LanguageService::Instance().GetFromFile(File, Key, label->text, param);
    }
    issetText = true;
}

void LanguageText::SetPlain(std::string_view text) {
    // With file and key empty, Rerender returns early and the plain text survives a language
    // switch.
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
