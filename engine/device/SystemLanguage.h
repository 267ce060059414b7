#pragma once
// The device's language, from the POSIX locale variables in their order of precedence:
// LC_ALL, then LC_MESSAGES, then LANG ("C", "POSIX" or nothing count as English).
#include <string>
#include <string_view>

namespace engine {

// Language tag: "zh-CN" for zh_CN.UTF-8, "en" for en, "en-US" for en_US.UTF-8, "sr-Latn" for
// sr@latin. "en" when no locale is set.
std::string SystemLanguageTag();
// The language's English name as the game reports it: "English", "French", "ChineseSimplified",
// "ChineseTraditional" (zh with TW, HK or MO, or the Hant script), ..., "Unknown".
std::string SystemLanguageName();

// The same, for a given locale text (what the functions above read from the environment).
std::string LanguageTagFromLocale(std::string_view locale);
std::string LanguageNameFromTag(std::string_view tag);

}  // namespace engine
