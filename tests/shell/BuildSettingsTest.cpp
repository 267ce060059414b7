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
    for (auto it = dev.begin(); it != dev.end(); ++it)
        EXPECT_EQ(BuildSettings::BuiltIn(it.key()), it->get<std::string>()) << it.key();
    EXPECT_EQ(BuildSettings::Get("NoSuchSetting"), "");

    ::setenv("P38_SupportMail", "help@pocket38.test", 1);
    EXPECT_EQ(BuildSettings::Get("SupportMail"), "help@pocket38.test");
    ::setenv("P38_SupportMail", "", 1);
    EXPECT_EQ(BuildSettings::Get("SupportMail"), "") << "set but empty still overrides";
    ::unsetenv("P38_SupportMail");
    EXPECT_EQ(BuildSettings::Get("SupportMail"), dev["SupportMail"].get<std::string>());
}

}  // namespace
}  // namespace game
