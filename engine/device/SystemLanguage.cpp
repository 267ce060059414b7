/*
 * Turns the locale of the environment into a language tag, and that tag into an English language
 * name. The two steps also work on a given text, without the environment. For example, zh_TW.UTF-8
 * becomes "zh-TW" and then "ChineseTraditional".
 */
#include "engine/device/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

std::string_view LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty text counts as unset, and the next one is tried.
        if (value && *value) return value;
    }
    return {};
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool AllAlpha(std::string_view text) {
    for (char c : text)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    // Empty text gives false, so a locale without a territory gets no region below.
    return !text.empty();
}

}  // namespace

// Takes the parts off from the end. A locale that does not start with a language code of one to
// three letters gives "en".
std::string LanguageTagFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    std::string_view modifier;
    if (auto at = locale.find('@'); at != std::string_view::npos) {
        modifier = locale.substr(at + 1);
        locale = locale.substr(0, at);
    }
    // The codeset has to go before the search for '-': otherwise "fr.UTF-8" would split inside
    // "UTF-8", leave "fr.UTF" as the language and end up as "en".
    if (auto dot = locale.find('.'); dot != std::string_view::npos) locale = locale.substr(0, dot);
    std::string_view territory;
    if (auto sep = locale.find_first_of("_-"); sep != std::string_view::npos) {
        territory = locale.substr(sep + 1);
        locale = locale.substr(0, sep);
    }
    // "C.UTF-8" is already down to "C" here, so it is caught as well.
    if (locale.empty() || locale == "C" || locale == "POSIX" || !AllAlpha(locale) ||
        locale.size() > 3)
        return "en";
    std::string tag = Lower(locale);
    // The script comes before the region, so sr_RS@latin gives "sr-Latn-RS". Other modifiers, such
    // as "euro", are dropped.
    if (modifier == "latin")
        tag += "-Latn";
    else if (modifier == "cyrillic")
        tag += "-Cyrl";
    // Only two-letter territories are kept: "es_419" gives plain "es".
    if (AllAlpha(territory) && territory.size() == 2) tag += "-" + Upper(territory);
    return tag;
}

std::string LanguageNameFromTag(std::string_view tag) {
    // Without a hyphen, find gives npos and the whole tag is the language.
    std::string_view language = tag.substr(0, tag.find('-'));
    std::string_view rest =
        tag.size() > language.size() ? tag.substr(language.size() + 1) : std::string_view();
    if (language == "zh") {
        // The search is case-sensitive, which suits the upper-case region made by
        // LanguageTagFromLocale. Plain "zh" and "zh-CN" match nothing here and come out as
        // simplified.
        bool traditional = rest.find("Hant") != std::string_view::npos ||
                           rest.find("TW") != std::string_view::npos ||
                           rest.find("HK") != std::string_view::npos ||
                           rest.find("MO") != std::string_view::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    // Several codes may share a name, as "iw" and "he" do. The codes are lower-case and compared
    // exactly, so a tag passed in directly must be lower-case in its language part.
    static const std::pair<const char*, const char*> kNames[] = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},
        {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
        {"cs", "Czech"},         {"da", "Danish"},        {"nl", "Dutch"},
        {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
        {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},
        {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
        {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
        {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
        {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},
        {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
        {"ru", "Russian"},       {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
        {"bs", "SerboCroatian"}, {"sk", "Slovak"},        {"sl", "Slovenian"},
        {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
        {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
    };
    for (const auto& [code, name] : kNames)
        if (language == code) return name;
    return "Unknown";
}

std::string SystemLanguageTag() {
    return LanguageTagFromLocale(LocaleFromEnvironment());
}
std::string SystemLanguageName() {
    return LanguageNameFromTag(SystemLanguageTag());
}

}  // namespace engine
