#pragma once
// The current language name, and the switch that re-renders every label in the new language.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class CurrentLanguage {
  public:
    // The store key the chosen language is saved under.
    static constexpr const char* StoreKey = "Language";

    // The record's Language when there is a record and it is not empty; otherwise the language
    // saved under StoreKey (a record made afresh keeps the player's choice); otherwise "English"
    // (which is then stored).
    static std::string Language();
    // The language saved under StoreKey: the stored-value form every key has, or the bare name
    // that earlier versions wrote. Nullopt when nothing, or no language name, is there.
    static std::optional<std::string> Stored();
    // Stores `value`, re-renders every LanguageText of the scene with its own file, key and
    // arguments (hidden labels too, so they do not come back in the old language), and gives
    // every FontHelper its font again.
    static void SetLanguage(std::string_view value);
    // What a language button does, in this order: the record's Language, the service's
    // language, SetLanguage, and the name saved under StoreKey. The caller refreshes its own
    // buttons and dialog afterwards.
    static void Switch(std::string_view name);

    // Re-renders what shows text in the new language. The labels sit above the record and
    // install this when the program starts (LanguageText.cpp); until then nothing is shown.
    static inline void (*relabel)() = nullptr;

  private:
    static inline std::string stored_;
};

}  // namespace game
