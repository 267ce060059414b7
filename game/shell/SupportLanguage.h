#pragma once
// The languages the settings offer; the names are the language names and the folder names
// under "Localization/".
#include <string_view>

namespace game {

enum class SupportLanguage { Chinese = 0, English = 1, Traditional = 2 };

constexpr std::string_view SupportLanguageName(SupportLanguage l) {
    switch (l) {
        case SupportLanguage::Chinese:
            return "Chinese";
        case SupportLanguage::English:
            return "English";
        case SupportLanguage::Traditional:
            return "Traditional";
    }
    return "English";
}

}  // namespace game
