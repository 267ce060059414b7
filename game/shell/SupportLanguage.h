#pragma once
// The languages the settings offer: the one list of them. Each name is the language's name
// (stored as the player's choice) and its folder under "Localization/"; the settings' buttons,
// the check of a stored choice and the layouts' names for the enum all read this table.
#include <array>
#include <string_view>

namespace game {

enum class SupportLanguage { Chinese = 0, English = 1, Traditional = 2 };

// The names in the enum's order.
inline constexpr std::array<std::string_view, 3> kSupportLanguageNames = {"Chinese", "English",
                                                                          "Traditional"};

constexpr std::string_view SupportLanguageName(SupportLanguage l) {
    const auto i = static_cast<size_t>(l);
    return i < kSupportLanguageNames.size() ? kSupportLanguageNames[i] : "English";
}

}  // namespace game
