/*
 * Holds the texts of one language at a time and answers lookups by group and key, or by key alone.
 * Instance() creates the service and calls LoadContent, which passes the configuration to
 * LoadAllLanguages; that picks a language and hands it to SetLanguage, which reloads the text
 * files. Each accepted file fills its own table in StringsByFile and adds to the shared Strings
 * table. The lookups read these tables and log a warning before they give back the caller's
 * fallback.
 */
#include "game/shell/LanguageService.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/CompositeFormat.h"
#include "engine/core/Debugger.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/shell/CurrentLanguage.h"
#include "game/shell/GameDataManager.h"

namespace game {

using engine::Debugger;

std::unique_ptr<LanguageService> LanguageService::instance_;

namespace {

// Parses a text resource as a JSON object keeping its member order; null when it is not one.
std::optional<nlohmann::ordered_json> ParseObject(const std::string& text) {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// A member's text: strings as they are, numbers and booleans as JSON writes them.
std::optional<std::string> TextOf(const nlohmann::ordered_json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number() || v.is_boolean()) return v.dump();
    // Null, arrays and objects have no text form here; both callers warn and skip just that
    // member.
    return std::nullopt;
}

}  // namespace

LanguageService& LanguageService::Instance() {
    // A lookup before the record was loaded (the splash screen) chose the default language;
    // once the record is there the player's own language is loaded instead.
    if (instance_ && instance_->beforeRecord_ && GameDataManager::GameData) instance_.reset();
    if (!instance_) {
        instance_.reset(new LanguageService());
        instance_->LoadContent();
    }
    return *instance_;
}

void LanguageService::Refresh() {
    instance_.reset();
}

// beforeRecord_ is fixed here, so Instance() can tell later that the language was picked without
// the record. English goes in first, which gives HasLanguage an entry to match even when the
// configuration lists nothing.
LanguageService::LanguageService() : beforeRecord_(!GameDataManager::GameData) {
    Languages.push_back(LanguageInfo::English());
}

void LanguageService::LoadContent() {
    const std::optional<std::string> text = engine::Resources::LoadText("LocalizationConfig");
    std::optional<nlohmann::ordered_json> config;
    if (!text) {
        Debugger::LogError("LocalizationConfig not found");
    } else if (!(config = ParseObject(*text))) {
        Debugger::LogError("LocalizationConfig is not a JSON object");
    }
    // An empty object replaces a configuration that failed to load, so LoadAllLanguages still runs
    // and settles on English.
    LoadAllLanguages(config ? *config : nlohmann::ordered_json::object());
}

// With {"Default": "German", "Second": "French"}, Languages becomes English, German, French, and
// LanguageNames just German, French. A current language of "French" is then chosen, while
// "Spanish" matches nothing and leaves German.
void LanguageService::LoadAllLanguages(const nlohmann::ordered_json& jsonClass) {
    LanguageInfo def = LanguageInfo::English();
    for (const auto& [name, value] : jsonClass.items()) {
        const std::optional<std::string> lang = TextOf(value);
        if (!lang) {
            Debugger::Warn("LocalizationConfig: {0} is not a language name", name);
            continue;
        }
        LanguageInfo info{*lang};
        LanguageNames.push_back(*lang);
        Languages.push_back(info);
        if (name == "Default") def = info;
    }
    const std::string current = CurrentLanguage::Language();
    LanguageInfo chosen = def;
    for (const LanguageInfo& info : Languages) {
        if (info.Name == current) chosen = info;
    }
    SetLanguage(chosen);
}

bool LanguageService::HasLanguage(const LanguageInfo& language) const {
    return std::find(Languages.begin(), Languages.end(), language) != Languages.end();
}

void LanguageService::SetLanguage(const LanguageInfo& value) {
    if (HasLanguage(value)) {
        language_ = value;
    } else {
        Debugger::LogError("Invalid Language " + value.Name);
        language_ = LanguageInfo::English();
    }
    ReadJosnFiles();
}

// The tables are emptied before the search, so when no file is found each lookup gives its
// fallback instead of text from the previous language. Languages and LanguageNames stay, as they
// come from the configuration.
void LanguageService::ReadJosnFiles() {
    Strings.clear();
    StringsByFile.clear();
    Files.clear();
    namespace fs = std::filesystem;
    std::vector<std::string> resources;
    // The language name comes from a file: it must name one folder, not a path.
    const std::string& name = language_.Name;
    if (!name.empty() && name.find('/') == std::string::npos && name != "." && name != "..") {
        const fs::path dir = fs::path(engine::Resources::Root()) / "Localization" / name;
        std::error_code ec;
        // The error_code overloads keep a missing folder from throwing: the loop ends at once, and
        // the empty list is reported below.
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string ext = it->path().extension().string();
            if (it->is_regular_file(ec) && (ext == ".json" || ext == ".txt"))
                resources.push_back("Localization/" + name + "/" + it->path().filename().string());
        }
    }
    // Directory iteration has no fixed order and ReadTextAsset lets the first file win, so sorting
    // makes the outcome repeatable: Achievement.json comes before Common.json, and that before
    // Common.txt.
    std::sort(resources.begin(), resources.end());
    if (resources.empty()) {
        Debugger::LogError("Localization Files Not Found : " + name);
        return;
    }
    for (const std::string& r : resources)
        ReadTextAsset(r);
}

void LanguageService::ReadTextAsset(const std::string& resource) {
    const std::string file = std::filesystem::path(resource).stem().string();
    const std::optional<std::string> located = engine::Resources::Locate(resource, {});
    if (!located) {
        Debugger::LogError("Localization file missing: " + resource);
        return;
    }
    const std::optional<nlohmann::ordered_json> doc =
        ParseObject(engine::Resources::ReadFile(*located).value_or(""));
    if (!doc) {
        Debugger::LogError("Localization file is not a JSON object, skipped: " + resource);
        return;
    }
    // Common.json and Common.txt share the group id "Common", so the second is refused whole. The
    // test comes before Files and StringsByFile change, which keeps one entry in each per loaded
    // file.
    if (StringsByFile.count(file)) {
        Debugger::LogError("Duplicate localization file : " + file + " (" + resource + ")");
        return;
    }
    Files.push_back(file);
    auto& texts = StringsByFile[file];
    for (const auto& [key, value] : doc->items()) {
        const std::optional<std::string> text = TextOf(value);
        if (!text) {
            Debugger::Warn("Localization text is not a string : " + file + " : " + key);
            continue;
        }
        // If Achievement and Common both define "Ok", each keeps its own text under its group,
        // while Strings holds on to Achievement's, as emplace leaves an existing entry alone.
        texts[key] = *text;
        if (!Strings.emplace(key, *text).second)
            Debugger::Warn("Duplicate string : " + file + " : " + key);
    }
}

std::string LanguageService::GetFromFile(std::string_view groupId, std::string_view key,
                                         std::string_view fallback,
                                         const std::vector<std::string>& args) const {
    const auto file = StringsByFile.find(std::string(groupId));
    if (file == StringsByFile.end()) {
        Debugger::Warn("Localization File Not Found : " + std::string(groupId));
        return std::string(fallback);
    }
    const auto text = file->second.find(std::string(key));
    if (text == file->second.end()) {
        Debugger::Warn("Localization Key Not Found : " + std::string(key));
        return std::string(fallback);
    }
    // Without arguments the text skips formatting, so braces in it come back as written.
    if (args.empty()) return text->second;
    if (auto formatted = engine::TryCompositeFormat(text->second, args)) return *formatted;
    Debugger::Warn("Localization text does not format with {0} argument(s) : {1} : {2}",
                   args.size(), groupId, key);
    return text->second;
}

std::string LanguageService::GetStringByKey(std::string_view key, std::string_view fallback) const {
    const auto text = Strings.find(std::string(key));
    if (text == Strings.end()) {
        Debugger::Warn("Localization Key Not Found {0} : {1} ", language_.Name, key);
        return std::string(fallback);
    }
    return text->second;
}

// Each value is formatted into the result of the round before, so a value may bring the
// placeholder for the next: "Win {0}" with "{0} chips" and "50" becomes "Win {0} chips", then "Win
// 50 chips". A round that fails ends the loop, and the label gets the text reached so far. Without
// a node or a Text component nothing happens.
void LanguageService::UpdateText(engine::Node* textObj, std::string_view key,
                                 const std::vector<std::string>& value) const {
    engine::Text* label = textObj ? textObj->GetComponent<engine::Text>() : nullptr;
    if (!label) return;
    std::string text = GetStringByKey(key, label->text);
    for (const std::string& v : value) {
        if (auto formatted = engine::TryCompositeFormat(text, {v})) {
            text = *std::move(formatted);
        } else {
            Debugger::Warn("Localization text does not format with {0} : {1}", v, key);
            break;
        }
    }
    label->text = text;
}

}  // namespace game
