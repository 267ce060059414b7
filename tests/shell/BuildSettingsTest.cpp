#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/shell/BuildSettings.h"

namespace game {
namespace {

TEST(BuildSettingsTest, BuiltInValuesComeFromTheSettingsFileAndTheEnvironmentWins) {
    std::ifstream in(std::string(std::getenv("P38_SOURCE_DIR")) + "/settings/dev.json");
    ASSERT_TRUE(in) << "the dev settings file";
    nlohmann::json dev = nlohmann::json::parse(in);
    // Every value in the settings file has to be a string: get<std::string> throws on a number or
    // a boolean and ends the test.
    for (auto it = dev.begin(); it != dev.end(); ++it)
        EXPECT_EQ(BuildSettings::BuiltIn(it.key()), it->get<std::string>()) << it.key();
    EXPECT_EQ(BuildSettings::Get("NoSuchSetting"), "");

    ::setenv("P38_SupportMail", "help@pocket38.test", 1);
    EXPECT_EQ(BuildSettings::Get("SupportMail"), "help@pocket38.test");
    ::setenv("P38_SupportMail", "", 1);
    EXPECT_EQ(BuildSettings::Get("SupportMail"), "") << "set but empty still overrides";
    ::unsetenv("P38_SupportMail");
    // The built-in value is back as soon as the variable is gone, so Get may not remember an
    // earlier answer.
    EXPECT_EQ(BuildSettings::Get("SupportMail"), dev["SupportMail"].get<std::string>());
}

// A service named by a path on the page's origin is offline where there is no page (the
// desktop); a full address is used as it is.
TEST(BuildSettingsTest, AnOriginRelativeServiceIsOfflineOnTheDesktop) {
    struct Case {
        const char* value;
        const char* url;
    } cases[] = {
        {"/time", ""},
        {"http://127.0.0.1:8038/time", "http://127.0.0.1:8038/time"},
        {"//time.example/time", "//time.example/time"},  // not a path: refused by the client
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ::setenv("P38_TimeUrl", c.value, 1);
        EXPECT_EQ(BuildSettings::Url("TimeUrl"), c.url);
        EXPECT_EQ(BuildSettings::Get("TimeUrl"), c.value);
    }
    ::unsetenv("P38_TimeUrl");
    EXPECT_EQ(BuildSettings::Url("TimeUrl"), "") << "the development settings name \"/time\"";
}

// A release build cannot be steered from the environment: another server, key or secret for
// whoever starts it is only for development settings.
TEST(BuildSettingsTest, OnlyDevelopmentSettingsTakeTheEnvironment) {
    EXPECT_TRUE(BuildSettings::IsDevelopment()) << "the tests run on the dev settings";
    const std::string release = R"({"TimeUrl": "https://time.example", "EncryptKey": "k"})";
    const std::string development =
        R"({"Development": "true", "TimeUrl": "https://time.example", "EncryptKey": "k"})";
    struct Case {
        const char* name;
        const char* env;
        // GooglePublicKey is in neither text: release gives an empty string although the variable
        // is set, while development takes the variable even for a name its text lacks.
        std::string releaseValue, developmentValue;
    } cases[] = {
        {"TimeUrl", "http://attacker.example/time", "https://time.example",
         "http://attacker.example/time"},
        {"EncryptKey", "", "k", ""},
        {"GooglePublicKey", "MIIB-forged", "", "MIIB-forged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string var = std::string("P38_") + c.name;
        ::setenv(var.c_str(), c.env, 1);
        EXPECT_EQ(BuildSettings::Resolve(release, c.name), c.releaseValue);
        EXPECT_EQ(BuildSettings::Resolve(development, c.name), c.developmentValue);
        ::unsetenv(var.c_str());
        // Without the variable the development text has to give the release value, because both
        // texts hold the same TimeUrl and EncryptKey.
        EXPECT_EQ(BuildSettings::Resolve(development, c.name), c.releaseValue);
    }
}

}  // namespace
}  // namespace game
