#pragma once
// The current language name, and the switch that re-renders every label in the new language.
#include <string>
#include <string_view>

namespace game {

class CurrentLanguage {
  public:
    // The record's Language when there is a record and it is not empty; otherwise "English"
    // (which is then stored).
    static std::string Language();
    // Stores `value`, re-renders every LanguageText of the scene (hidden ones too) with its own
    // file, key and arguments, and gives every FontHelper its font again.
    static void SetLanguage(std::string_view value);

  private:
    static inline std::string stored_;
};

}  // namespace game
