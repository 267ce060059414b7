#pragma once
// Every visible text, by language file (group id: "Common", "Achievement") and key, from the
// files under "Localization/<language>/", with composite-format arguments ("{0}" is the
// first). The languages are the members of the text resource "LocalizationConfig"; the one
// named "Default" is used when the player's language is not listed. Created on first use.
//
//   LanguageService::Instance().GetFromFile("Common", "Alert.BetLimit", "", {"100-50000"});
//
// Nothing here throws on bad files: a file that is not a JSON object is skipped with a logged
// error (only its own lookups fall back), a missing file or key logs a warning and gives the
// caller's fallback, and a text that does not format with the arguments given (a stray brace,
// an index past the arguments) is returned as written with a warning.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/shell/LanguageInfo.h"

namespace engine {
class Node;
}

namespace game {

class LanguageService {
  public:
    // The service; made on first use (again once, when the first use came before the player
    // record was loaded, so that the record's language applies).
    static LanguageService& Instance();
    // Drops the instance; the next use loads everything again.
    static void Refresh();

    std::vector<std::string> Files;
    std::map<std::string, std::map<std::string, std::string>> StringsByFile;
    std::map<std::string, std::string> Strings;  // every key; the first file defining it wins
    std::vector<LanguageInfo> Languages;         // the built-in English, then the configured
    std::vector<std::string> LanguageNames;

    const LanguageInfo& Language() const { return language_; }
    // Loads the files of `value` (an unlisted language logs an error and becomes English).
    void SetLanguage(const LanguageInfo& value);
    bool HasLanguage(const LanguageInfo& language) const;

    std::string GetFromFile(std::string_view groupId, std::string_view key,
                            std::string_view fallback = "",
                            const std::vector<std::string>& args = {}) const;
    std::string GetStringByKey(std::string_view key, std::string_view fallback) const;
    // Sets the Text of `textObj` from `key` (its current text as fallback), formatting the
    // text with each element of `value` in turn as its only argument {0}.
    void UpdateText(engine::Node* textObj, std::string_view key,
                    const std::vector<std::string>& value) const;
    // The last step of creation: the configuration and the current language's files.
    void LoadContent();
    // Reloads the current language's files.
    void ReadJosnFiles();
    // Reads one language file; `resource` is its path under the assets root.
    void ReadTextAsset(const std::string& resource);

  private:
    LanguageService();
    void LoadAllLanguages(const nlohmann::ordered_json& jsonClass);

    LanguageInfo language_ = LanguageInfo::English();
    bool beforeRecord_ = false;  // created before the player record was loaded
    static std::unique_ptr<LanguageService> instance_;
};

}  // namespace game
