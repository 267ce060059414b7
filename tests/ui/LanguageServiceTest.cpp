// The text store: languages from LocalizationConfig, lookups by file and key with fallbacks
// and composite arguments, and what bad files and texts do (logged, never thrown).
#include <string>
#include <vector>

#include "engine/core/Debugger.h"
#include "game/shell/CurrentLanguage.h"
#include "game/shell/LanguageService.h"
#include "tests/ui/DeviceFixture.h"

namespace game {
namespace {

// Each test starts from small language files whose entries each drive one path: "Shared" stands in
// both English files, "Count" is a number, "Stray" has an unclosed brace, and Traditional's
// Common.json is cut short.
class LanguageServiceTest : public DeviceTest {
  protected:
    void SetUp() override {
        DeviceTest::SetUp();
        // The languages are listed in the order in which LanguageNames is later expected to give
        // them; "Default" names the one used when the record has no usable choice.
        WriteAsset("LocalizationConfig.json",
                   R"({"Default": "English", "Chinese": "Chinese", "Traditional": "Traditional"})");
        WriteAsset("Localization/English/Common.json",
                   R"({"OK": "OK", "Alert.BetLimit": "Table limit: {0}", "Shared": "common",
                       "Two": "{0} of {1}", "Braces": "{{literal}}", "Stray": "oops {",
                       "Count": 3})");
        WriteAsset("Localization/English/Achievement.json",
                   R"({"Achieve0Title": "First Win", "Shared": "achievement"})");
        // Chinese has a single file with a single key, so a lookup in Achievement must end at the
        // caller's fallback.
        WriteAsset("Localization/Chinese/Common.json", R"({"OK": "确定"})");
        WriteAsset("Localization/Traditional/Common.json", R"({"OK": "確定")");  // broken
        WriteAsset("Localization/Traditional/Achievement.json", R"({"Achieve0Title": "首勝"})");
    }
    // Asks for the instance at each use, so no test holds a reference across a Refresh().
    LanguageService& L() { return LanguageService::Instance(); }
};

TEST_F(LanguageServiceTest, LooksUpByFileAndKeyWithArgumentsAndFallbacks) {
    // The capture must exist before the first L(), because the duplicate is reported while files
    // load and not at a lookup.
    engine::LogCapture log;
    L();  // loading logs the duplicate below
    EXPECT_TRUE(log.Contains("Duplicate string : Common : Shared"));
    struct Case {
        std::string group, key, fallback;
        std::vector<std::string> args;
        std::string expected;
        std::string warning;  // empty: none
    } cases[] = {
        {"Common", "OK", "", {}, "OK", ""},
        {"Common", "Alert.BetLimit", "", {"100-50000"}, "Table limit: 100-50000", ""},
        {"Common", "Alert.BetLimit", "", {}, "Table limit: {0}", ""},  // no args: as written
        {"Common", "Two", "", {"3", "10"}, "3 of 10", ""},
        {"Common", "Braces", "", {"x"}, "{literal}", ""},
        {"Common", "Count", "", {}, "3", ""},
        {"Common", "Nope", "fallback", {}, "fallback", "Localization Key Not Found : Nope"},
        {"Shop", "OK", "", {}, "", "Localization File Not Found : Shop"},
        // A text that does not format with what was given comes back as written.
        {"Common", "Two", "", {"3"}, "{0} of {1}", "does not format"},
        {"Common", "Stray", "", {"1"}, "oops {", "does not format"},
        // A key in two files is found in each file.
        {"Common", "Shared", "", {}, "common", ""},
        {"Achievement", "Shared", "", {}, "achievement", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group + "/" + c.key);
        // Marks where this row's log lines begin, so the warning from the "Nope" row cannot
        // satisfy a later one.
        const size_t before = log.lines().size();
        EXPECT_EQ(L().GetFromFile(c.group, c.key, c.fallback, c.args), c.expected);
        bool warned = false;
        // An empty warning is found in every text, so for such a row a new Warning line of any
        // content sets the flag and fails the check.
        for (size_t i = before; i < log.lines().size(); ++i)
            warned |= log.lines()[i].level == engine::LogLevel::Warning &&
                      log.lines()[i].text.find(c.warning) != std::string::npos;
        EXPECT_EQ(warned, !c.warning.empty());
    }
    // By key alone the first file read wins (Achievement sorts before Common).
    EXPECT_EQ(L().GetStringByKey("Shared", ""), "achievement");
    EXPECT_EQ(L().GetStringByKey("Missing", "fb"), "fb");
    // The lookup by key alone has its own message, which names the language in place of a file.
    EXPECT_TRUE(log.Contains("Localization Key Not Found English : Missing "));
}

// A recorded name counts only if the config lists it; an empty one and "Klingon" both end at the
// config's default.
TEST_F(LanguageServiceTest, ChoosesTheRecordsLanguageOrTheDefault) {
    struct Case {
        std::string recorded;
        std::string expected;
    } cases[] = {
        {"Chinese", "Chinese"},
        {"", "English"},
        {"Klingon", "English"},
    };
    for (const Case& c : cases) {
        Record().Language = c.recorded;
        // Comes after the record is changed, so that the language is chosen afresh and not carried
        // over from the previous row.
        LanguageService::Refresh();
        EXPECT_EQ(L().Language().Name, c.expected) << c.recorded;
    }
    // The names hold the config's three languages, while Languages has one entry more: 1 built in
    // + 3 listed = 4.
    EXPECT_EQ(L().LanguageNames, (std::vector<std::string>{"English", "Chinese", "Traditional"}));
    EXPECT_EQ(L().Languages.size(), 4u);  // the built-in English first
}

TEST_F(LanguageServiceTest, LookupBeforeTheRecordLoadsGivesWayToTheRecordsLanguage) {
    // Takes the record away from the game, as before loading, while the test keeps hold of it to
    // put back later.
    auto record = std::move(GameDataManager::GameData);
    EXPECT_EQ(L().Language().Name, "English");  // the splash screen, no record yet
    record->Language = "Chinese";
    // No Refresh() follows: the next lookup itself has to notice that a record has arrived and
    // give up the language chosen without one.
    GameDataManager::GameData = std::move(record);
    EXPECT_EQ(L().Language().Name, "Chinese");
    EXPECT_EQ(L().GetFromFile("Common", "OK"), "确定");
    // The record was set to Chinese above, so a service that chose from it again at each lookup
    // would lose this switch.
    L().SetLanguage({"English"});  // an explicit switch afterwards sticks
    EXPECT_EQ(L().Language().Name, "English");
}

TEST_F(LanguageServiceTest, SwitchReloadsAndBrokenFileFallsBackAlone) {
    engine::LogCapture log;
    EXPECT_EQ(L().GetFromFile("Common", "OK"), "OK");
    L().SetLanguage({"Chinese"});
    EXPECT_EQ(L().GetFromFile("Common", "OK"), "确定");
    // English had "First Win" under this key; getting "-" shows that a switch drops the previous
    // language's texts instead of filling gaps with them.
    EXPECT_EQ(L().GetFromFile("Achievement", "Achieve0Title", "-"), "-");
    // Traditional's Common is not JSON: skipped with an error; its other file still loads.
    L().SetLanguage({"Traditional"});
    EXPECT_TRUE(log.ContainsError("Localization/Traditional/Common.json"));
    // Files lists just what was parsed, so the broken Common is absent although it exists on disk.
    EXPECT_EQ(L().Files, std::vector<std::string>{"Achievement"});
    EXPECT_EQ(L().GetFromFile("Achievement", "Achieve0Title"), "首勝");
    // "OK?" differs from both the English and the Chinese text, so the answer can only be the
    // caller's fallback and no leftover.
    EXPECT_EQ(L().GetFromFile("Common", "OK", "OK?"), "OK?");
}

// Two failures with different outcomes: an unknown name leaves the current language and its texts
// in place, while a listed language without files is switched to and has no texts.
TEST_F(LanguageServiceTest, UnknownLanguageOrOneWithoutFilesIsLogged) {
    engine::LogCapture log;
    L().SetLanguage({"../English"});
    EXPECT_TRUE(log.ContainsError("Invalid Language ../English"));
    EXPECT_EQ(L().Language().Name, "English");
    EXPECT_EQ(L().GetFromFile("Common", "OK"), "OK");

    // Korean is listed but gets no directory, and Refresh() is needed for the new config to be
    // read.
    WriteAsset("LocalizationConfig.json", R"({"Default": "English", "Korean": "Korean"})");
    LanguageService::Refresh();
    L().SetLanguage({"Korean"});
    EXPECT_TRUE(log.ContainsError("Localization Files Not Found : Korean"));
    EXPECT_EQ(L().GetFromFile("Common", "OK", "fb"), "fb");
}

TEST_F(LanguageServiceTest, MissingOrBrokenConfigLeavesEnglish) {
    // The three contents are an empty text, valid JSON that is an array and not an object, and an
    // object cut off before its value.
    for (const char* config : {"", "[1, 2]", "{\"Default\": "}) {
        // A capture per round, so that one config's error cannot pass for the next one's.
        engine::LogCapture log;
        WriteAsset("LocalizationConfig.json", config);
        LanguageService::Refresh();
        EXPECT_EQ(L().Language().Name, "English") << config;
        EXPECT_EQ(L().GetFromFile("Common", "OK"), "OK");
        EXPECT_TRUE(log.ContainsError("LocalizationConfig")) << config;
    }
}

TEST_F(LanguageServiceTest, ShippedFilesLoadInEveryLanguage) {
    UseBuildAssets();
    for (const char* language : {"English", "Chinese", "Traditional"}) {
        engine::LogCapture log;
        Record().Language = language;
        LanguageService::Refresh();
        EXPECT_EQ(L().Language().Name, language);
        // An exact comparison: a file added to or dropped from a shipped language fails here until
        // this list is changed too.
        EXPECT_EQ(L().Files, (std::vector<std::string>{"Achievement", "Common"})) << language;
        EXPECT_FALSE(L().GetFromFile("Common", "OK").empty());
        EXPECT_EQ(log.ErrorCount(), 0) << language;
    }
}

}  // namespace
}  // namespace game
