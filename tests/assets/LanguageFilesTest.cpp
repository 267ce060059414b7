// The language files: every language that LocalizationConfig lists has the same groups and
// keys as English, every text is a well-formed composite format whose placeholders match the
// English text, and every key the game looks up exists, including the keys it builds at run
// time from the shipped configuration (tutorial steps, favo items, achievements).
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/CompositeFormat.h"

namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;  // key → text of one language file

// Only an unset variable takes the fallback. One that is set but empty gives an empty path, so the
// paths built on it become relative to the working directory.
fs::path Env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v ? fs::path(v) : fs::path(fallback);
}

fs::path Assets() {
    return Env("P38_ASSETS", "assets");
}

// A language file as key → text; fails the test when it is not a JSON object of texts.
Texts ReadLanguageFile(const fs::path& path) {
    std::ifstream in(path);
    // With exceptions off, a missing or malformed file gives a discarded value rather than a
    // throw. It is not an object, so the expectation below reports it with its path.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    EXPECT_TRUE(doc.is_object()) << path << " is not a JSON object";
    Texts texts;
    // EXPECT_TRUE records a failure but does not leave the function, so this return is what stops
    // a bad document from being walked.
    if (!doc.is_object()) return texts;
    for (const auto& [key, value] : doc.items()) {
        EXPECT_TRUE(value.is_string()) << path << ": " << key;
        // The type is tested again because get<std::string>() throws on any other type, which
        // would end the test at the first bad value instead of reporting each one.
        if (value.is_string()) texts[key] = value.get<std::string>();
    }
    return texts;
}

// Group id (file name without extension) → texts, for one language folder.
std::map<std::string, Texts> ReadLanguage(const std::string& language) {
    std::map<std::string, Texts> groups;
    const fs::path dir = Assets() / "Localization" / language;
    // A language without a folder gives an empty map, not a failure here.
    // EveryLanguageMatchesEnglish catches it, for English by the empty check and for the others by
    // the count of groups.
    if (!fs::is_directory(dir)) return groups;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".json") {
            groups[entry.path().stem().string()] = ReadLanguageFile(entry.path());
        }
    }
    return groups;
}

// The argument indices a text uses ("{0} of {1}" → {0, 1}); "{{" and "}}" are literal braces.
std::set<int> Placeholders(const std::string& text) {
    std::set<int> used;
    for (size_t i = 0; i < text.size(); ++i) {
        // Escapes are tested before a single brace, and the extra ++i steps over their second
        // character. So "{{0}}" gives no index: "{{" is skipped, 0 is plain text, "}}" is skipped.
        // On the last character compare() sees one character only and cannot match.
        if (text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0) {
            ++i;
        } else if (text[i] == '{') {
            const size_t close = text.find('}', i);
            // An unclosed brace ends the scan with the indices found so far. Nothing is reported
            // here; whether the text is well formed is left to TryCompositeFormat in
            // EveryLanguageMatchesEnglish.
            if (close == std::string::npos) break;
            // atoi stops at the first character that is not a digit, so a format suffix does no
            // harm: "{0:N0}" counts as 0. A name without digits also reads as 0.
            used.insert(std::atoi(text.substr(i + 1, close - i - 1).c_str()));
            i = close;
        }
    }
    return used;
}

// Takes the value of every member as a language name, that of "Default" included. A language named
// by two members is therefore returned twice, and only gets checked twice.
std::vector<std::string> ConfiguredLanguages() {
    std::ifstream in(Assets() / "LocalizationConfig.json");
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> names;
    EXPECT_TRUE(doc.is_object()) << "LocalizationConfig is not a JSON object";
    if (!doc.is_object()) return names;
    EXPECT_TRUE(doc.contains("Default")) << "LocalizationConfig names no default language";
    for (const auto& [member, value] : doc.items()) {
        EXPECT_TRUE(value.is_string()) << "LocalizationConfig: " << member;
        if (value.is_string()) names.push_back(value.get<std::string>());
    }
    return names;
}

TEST(LanguageFiles, EveryLanguageMatchesEnglish) {
    // English is the reference for the whole comparison. It also goes through the loop below when
    // the configuration lists it, so its own texts are checked for being empty or badly formed.
    const std::map<std::string, Texts> english = ReadLanguage("English");
    ASSERT_FALSE(english.empty());
    std::vector<std::string> languages = ConfiguredLanguages();
    // The settings' language chooser offers these three.
    for (const char* offered : {"English", "Chinese", "Traditional"}) {
        EXPECT_NE(std::find(languages.begin(), languages.end(), offered), languages.end())
            << offered << " is missing from LocalizationConfig";
    }
    for (const std::string& language : languages) {
        const std::map<std::string, Texts> groups = ReadLanguage(language);
        // Equal counts, together with every English group being found below, mean that the two
        // sets of groups are the same. The ASSERT ends the test, so the languages after this one
        // are not looked at.
        ASSERT_EQ(groups.size(), english.size()) << language;
        for (const auto& [group, texts] : english) {
            ASSERT_TRUE(groups.count(group)) << language << " has no " << group;
            const Texts& translated = groups.at(group);
            for (const auto& [key, text] : texts) {
                const auto found = translated.find(key);
                if (found == translated.end()) {
                    // Recorded without ending the test, so one run lists all the keys a
                    // translation lacks. The continue keeps the missing entry from being
                    // dereferenced.
                    ADD_FAILURE() << language << "/" << group << " lacks " << key;
                    continue;
                }
                const std::string& other = found->second;
                EXPECT_FALSE(other.empty()) << language << "/" << group << ": " << key;
                // Sets are compared, so a translation may reorder or repeat its placeholders, but
                // may neither drop one nor add one.
                const std::set<int> used = Placeholders(other);
                EXPECT_EQ(used, Placeholders(text)) << language << "/" << group << ": " << key;
                // Well formed: formats with as many arguments as it names.
                const size_t count = used.empty() ? 0 : static_cast<size_t>(*used.rbegin()) + 1;
                EXPECT_TRUE(engine::TryCompositeFormat(other, std::vector<std::string>(count, "1")))
                    << language << "/" << group << ": " << key << " = " << other;
            }
            // The loop above finds keys missing from the translation; this one goes the other way
            // and finds keys that English does not have.
            for (const auto& [key, text] : translated) {
                EXPECT_TRUE(texts.count(key)) << language << "/" << group << " has extra " << key;
            }
        }
    }
}

struct Lookup {
    std::string group;
    std::string key;
    // The text must use exactly the indices from 0 up to this number less one.
    int arguments;  // how many the caller passes
};

// Every lookup the game makes, with the keys built at run time expanded over the shipped
// configuration. Keep in step with docs/texts.md.
std::vector<Lookup> GameLookups() {
    std::vector<Lookup> lookups = {
        {"Common", "OK", 0},
        {"Common", "NOTENOUGHCHIPS", 0},
        {"Common", "Broke.Title", 0},
        {"Common", "Table.BigWin", 0},
        {"Common", "Table.HugeWin", 0},
        {"Common", "Table.MegaWin", 0},
        {"Common", "Broke.Shop", 0},
        {"Common", "Broke.Video", 1},
        {"Common", "Broke.GiftBox", 1},
        {"Common", "Broke.BonusReady", 1},
        {"Common", "Broke.BonusWait", 1},
        {"Common", "Alert.Desc", 0},
        {"Common", "Alert.BetLimit", 1},
        {"Common", "RateUs.FreeChips", 1},
        {"Common", "UnlockText", 1},
        {"Common", "BUY_CONTENT", 1},
        {"Common", "BUY_FAILED", 0},
        {"Common", "BUY_PENDING", 0},
        {"Common", "BUY_DECLINED", 0},
        {"Common", "BUY_REFUSED", 0},
        {"Common", "BUY_BUSY", 0},
        {"Common", "BUY_UNAVAILABLE", 0},
        {"Common", "BUY_ERROR", 0},
        {"Common", "REISSUE_CONTENT", 0},
        {"Common", "WatchAdTextInShop", 1},
        {"Common", "Shop.VideoTips", 0},
        {"Common", "NextLevelExtTip", 1},
        {"Common", "NextLevelTip", 1},
        {"Common", "FavoPanel.RewardChips", 1},
        {"Common", "HistoryDisclaimer", 0},
        {"Common", "History.ChartTitle", 1},
        {"Common", "History.ChartExpected", 1},
        {"Common", "History.ShareExpected", 1},
        {"Common", "History.ShareNote", 1},
        {"Common", "Autoplay.Off", 0},
        {"Common", "Autoplay.Left", 1},
        {"Common", "Autoplay.Last", 0},
        {"Common", "Autoplay.Done", 0},
        {"Common", "Autoplay.Stopped", 0},
        {"Common", "Autoplay.StoppedBalance", 1},
        {"Common", "Autoplay.StoppedWin", 1},
        // The single-zero table's pay table and the rooms' wheel labels.
        {"Common", "PayTable5European", 0},
        {"Common", "PayTablewin5European", 0},
        {"Common", "PayTablepayout5European", 0},
        {"Common", "PayTablewin3European", 0},
        {"Common", "PayTable.NoteEuropean", 0},
        {"Common", "Menu.WheelAmerican", 0},
        {"Common", "Menu.WheelEuropean", 0},
    };
    // Rows 0 to 18 with three prefixes add 57 lookups, from "PayTable0", "PayTablewin0" and
    // "PayTablepayout0" up to row 18.
    for (int row = 0; row <= 18; ++row) {
        for (const char* prefix : {"PayTable", "PayTablewin", "PayTablepayout"}) {
            lookups.push_back({"Common", prefix + std::to_string(row), 0});
        }
    }
    pugi::xml_document config;
    // Read from the source tree, not from the folder that Assets() gives, so P38_SOURCE_DIR must
    // name the project's root or the test must run there. If loading fails, the loops below find
    // no items and the three count checks fail as well.
    const fs::path path = Env("P38_SOURCE_DIR", ".") / "assets" / "Data" / "config.xml";
    EXPECT_TRUE(config.load_file(path.c_str())) << path;
    const pugi::xml_node root = config.child("XmlConfig");
    int favo = 0;
    for (pugi::xml_node item : root.children("FavoInfo")) {
        (void)item;
        // The key comes from the item's position alone, starting at FavoItem0, so the order and
        // number of the FavoInfo elements decide which texts are needed.
        lookups.push_back({"Common", "FavoItem" + std::to_string(favo++), 0});
    }
    // The exact count keeps a renamed element or an empty file from passing with nothing looked
    // up. It has to change together with the configuration, as do the counts of tutorial steps and
    // achievements below.
    EXPECT_EQ(favo, 200);
    int steps = 0;
    for (pugi::xml_node step : root.children("TutorialItem")) {
        // The title's key is built from the Title attribute and the description's from Id. Steps
        // that share a Title repeat the same lookup, which does no harm.
        lookups.push_back(
            {"Common", "Tutorial" + std::string(step.attribute("Title").value()) + ".Title", 0});
        lookups.push_back(
            {"Common", "Tutorial" + std::string(step.attribute("Id").value()) + ".Desc", 0});
        ++steps;
    }
    EXPECT_EQ(steps, 22);
    int position = 0;
    // Each achievement adds four lookups, a title and a description for both of its ids. The
    // position goes up once per achievement, since the list of ids is built once before the inner
    // loop runs.
    for (pugi::xml_node achievement : root.children("AchievementInfo")) {
        // The panel looks titles up by position, the banner by Id.
        for (const std::string& id :
             {std::to_string(position++), std::string(achievement.attribute("Id").value())}) {
            lookups.push_back({"Achievement", "Achieve" + id + "Title", 0});
            lookups.push_back({"Achievement", "Achieve" + id + "Desc", 1});
        }
    }
    EXPECT_EQ(position, 24);
    return lookups;
}

TEST(LanguageFiles, EveryLookupOfTheGameFindsItsText) {
    // Only English is searched. EveryLanguageMatchesEnglish holds the configured languages to the
    // same keys and placeholders, so the two tests together cover the translations.
    const std::map<std::string, Texts> english = ReadLanguage("English");
    for (const Lookup& lookup : GameLookups()) {
        const auto group = english.find(lookup.group);
        ASSERT_NE(group, english.end()) << lookup.group;
        const auto text = group->second.find(lookup.key);
        if (text == group->second.end()) {
            ADD_FAILURE() << lookup.group << " lacks " << lookup.key;
            continue;
        }
        // A placeholder the caller does not fill would show as "{0}"; an argument the text
        // does not use would be lost.
        std::set<int> expected;
        // One argument gives {0}, and none gives the empty set, so a text looked up without
        // arguments must have no placeholders.
        for (int i = 0; i < lookup.arguments; ++i)
            expected.insert(i);
        EXPECT_EQ(Placeholders(text->second), expected) << lookup.key << " = " << text->second;
    }
}

// Keys written out in the game's code: GetFromFile("Group", "Key", ...) with two literals.
// Keys built at run time are in GameLookups.
TEST(LanguageFiles, EveryKeyWrittenInTheCodeExists) {
    const std::map<std::string, Texts> english = ReadLanguage("English");
    // The closing [,)] demands that the second literal is the whole argument: "FavoItem" followed
    // by + is passed over, as its full key is unknown here. \s* also matches line breaks, so calls
    // wrapped over several lines are found.
    const std::regex call(R"re(GetFromFile\(\s*"([^"]+)"\s*,\s*"([^"]+)"\s*[,)])re");
    const fs::path game = Env("P38_SOURCE_DIR", ".") / "game";
    if (!fs::is_directory(game)) GTEST_SKIP() << "no sources at " << game;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        // The whole file goes into one string, because a search line by line would miss wrapped
        // calls.
        const std::string source{std::istreambuf_iterator<char>(in), {}};
        for (std::sregex_iterator m(source.begin(), source.end(), call), end; m != end; ++m) {
            const std::string group = (*m)[1], key = (*m)[2];
            const auto found = english.find(group);
            // The group is tested first, so the end iterator is never dereferenced when the group
            // is unknown.
            EXPECT_TRUE(found != english.end() && found->second.count(key))
                << entry.path().filename() << ": " << group << "/" << key;
        }
    }
}

// Labels in layouts and scenes name their text by the fields File (group) and Key.
void CheckLabels(const nlohmann::json& node, const std::map<std::string, Texts>& english,
                 const std::string& file) {
    if (node.is_object()) {
        const auto group = node.find("File");
        const auto key = node.find("Key");
        // Any object with both fields as strings counts as a label, whatever its type. The string
        // tests must come before get, which throws on other types, and a label with an empty key
        // is passed over.
        if (group != node.end() && key != node.end() && group->is_string() && key->is_string() &&
            !key->get<std::string>().empty()) {
            const auto found = english.find(group->get<std::string>());
            EXPECT_TRUE(found != english.end() && found->second.count(key->get<std::string>()))
                << file << ": " << *group << "/" << *key;
        }
    }
    // True for objects and arrays alike; iterating an object gives its members' values. The walk
    // thus reaches labels at any depth and ends at plain values.
    if (node.is_structured()) {
        for (const auto& child : node)
            CheckLabels(child, english, file);
    }
}

TEST(LanguageFiles, EveryLabelOfTheLayoutsExists) {
    const std::map<std::string, Texts> english = ReadLanguage("English");
    for (const char* folder : {"Prefabs", "Scenes"}) {
        const fs::path dir = Assets() / folder;
        // A missing folder is passed over without a failure, and also keeps the iterator below
        // from throwing on it.
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            CheckLabels(doc, english, entry.path().filename().string());
        }
    }
}

}  // namespace
