#pragma once
// A label bound to a language file and key. Shown, it takes the current language's text
// unless code has set it; code sets it with SetText, whose arguments it keeps so that a
// language switch re-renders it with them ("Table limit: {0}" keeps its "100-50000").
//
//   label->GetComponent<LanguageText>()->SetText("Common", "Alert.BetLimit", {"100-50000"});
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class LanguageService;

class LanguageText : public engine::Component {
  public:
    std::string File;  // the group id
    std::string Key;
    std::vector<std::string> param;  // the arguments last used
    bool issetText = false;          // code has set the text

    // The label on this node, found on first use (null when there is none).
    engine::Text* Text();
    // Stores file, key and arguments and shows the text (the label's text as fallback).
    void SetText(std::string_view file, std::string_view key, std::vector<std::string> args = {});
    // Shows `text` as it is (already in the player's language) and forgets file and key, so
    // neither showing the label again nor a language switch replaces it.
    void SetPlain(std::string_view text);
    // The text again in the current language, with the stored file, key and arguments.
    void Rerender();

    void OnEnable() override;
    static void Fields(engine::FieldTable& f);

  private:
    engine::Text* lb = nullptr;
};

}  // namespace game
