// The release flavour (build/pocket38-release, the release settings) beside the development
// build, same script, same data: the release build ignores every P38_* override (it asks no
// service the environment names, so its clock stays unsynced and the free bonus hidden),
// refuses a purchase signed with the development store key (the simulated store signs with
// it; the release settings hold the real store's key), and otherwise plays the same: an
// offline round on a forced number ends on the same record and the same screen.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "LaunchFixture.h"
#include "platform/ServicesProcess.h"
#include "platform/WebTestHelpers.h"

namespace p38e2e {
namespace {

const char* const kFlavours[] = {"pocket38", "pocket38-release"};

class ReleaseBuild : public LaunchTest {
  protected:
    // Runs `script` on `program` over a fresh data folder holding the same returning player
    // (whose room histories a new record draws at random).
    Session RunOn(const std::string& program, const std::string& script,
                  const std::string& env = "") {
        fs::remove_all(DataDir());
        fs::create_directories(DataDir());
        WriteRecord(player_);
        program_ = program;
        return Run(script, env);
    }
    const game::GameData player_ = ReturningPlayer(250000);

    static std::string DevelopmentStoreKey() {
        std::ifstream in(std::string(std::getenv("P38_SOURCE_DIR")) + "/settings/dev.json");
        return nlohmann::json::parse(in).at("GooglePublicKey").get<std::string>();
    }

    // Keeps a session's shot in build/shots/release/ to look at.
    static void Keep(const fs::path& shot, const std::string& name) {
        const fs::path dir = p38test::BuildDir() / "shots" / "release";
        std::error_code ec;
        fs::create_directories(dir, ec);
        fs::copy_file(shot, dir / name, fs::copy_options::overwrite_existing, ec);
    }
};

TEST_F(ReleaseBuild, TheEnvironmentsServicesAreIgnored) {
    for (const std::string program : kFlavours) {
        SCOPED_TRACE(program);
        const bool release = program == "pocket38-release";
        p38test::ServicesProcess services(dir_ / (program + ".db"));
        const std::string env = "P38_TimeUrl=" + services.Url("/time") +
                                " P38_ConfigBaseUrl=" + services.Url("/cdn/") +
                                " P38_ReportBaseUrl=" + services.Url("/report/") +
                                " P38_TracingBaseUrl=" + services.Url("/tracing/") +
                                " P38_UserCenterHost=" + services.Url("/quor");
        Session s = RunOn(program,
                          std::string("wait 3\nexpect Canvas/BonusController ") +
                              (release ? "hidden" : "visible") + "\nquit\n",
                          env);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        engine::WebClient admin;
        const auto requests = p38test::AdminRequests(admin, services.Url("/admin/requests"));
        if (release)
            EXPECT_EQ(requests.size(), 0u) << requests.dump(1);
        else
            EXPECT_GT(requests.size(), 3u) << "time, configuration, user center, reissue";
        auto record = ReadRecord();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->TimeZoneFixed, !release) << "only the development build synced";
    }
}

TEST_F(ReleaseBuild, APurchaseSignedWithTheDevelopmentKeyIsRefused) {
    const char* script =
        "wait 2\n"
        "tap Canvas/shopBtn\n"
        "wait 2\n"
        "tap Canvas/ShopPanel/panel/rows/row5\n"
        "wait 2\n"
        "expect IAPHelper/IAPCanvas/MessagePanel visible\n"
        "shot notice.png\n"
        "tap IAPHelper/IAPCanvas/MessagePanel/panel/okBtn\n"
        "wait 1\n"
        "quit\n";
    for (const std::string program : kFlavours) {
        SCOPED_TRACE(program);
        const bool release = program == "pocket38-release";
        // Handed the development key's public half as its store key, the release build still
        // keeps its own (a development build would take it; here it is its own anyway).
        Session s = RunOn(program, script,
                          "P38_StoreTestKey= P38_GooglePublicKey=" + DevelopmentStoreKey());
        ASSERT_EQ(s.exitCode, 0) << s.output;
        auto record = ReadRecord();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->PlayerChip, release ? 250000 : 250000 + 46000);
        EXPECT_EQ(record->CreditedOrderList.size(), release ? 0u : 1u);
        EXPECT_EQ(s.output.find("SignatureInvalid") != std::string::npos, release) << s.output;
        Keep(dir_ / "notice.png", "purchase_" + program + ".png");
    }
}

TEST_F(ReleaseBuild, AnOfflineRoundPlaysTheSameOnBoth) {
    // The same screens and labels on both, and the same balance, experience and achievements
    // after the round (the sparks and the rooms' first histories are drawn afresh each run).
    const char* script =
        "frames 12\n"
        "expect Canvas/BonusController hidden\n"
        "tap Canvas/RoomItems/Viewport/Content/Room1\n"
        "wait 1\n"
        "tap Canvas/TableParent/ColliderLayer/Outside/red\n"
        "tap Canvas/TableParent/ColliderLayer/Straight/1_17\n"
        "random 17\n"
        "tap Canvas/TableParent/spinBtn\n"
        "wait 20\n"
        "shot round.png\n"
        "quit\n";
    std::optional<game::GameData> after[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(kFlavours[i]);
        Session s = RunOn(kFlavours[i], script);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        EXPECT_EQ(s.output.find("\nE "), std::string::npos) << s.output;
        after[i] = ReadRecord();
        ASSERT_TRUE(after[i]);
        Keep(dir_ / "round.png", std::string("round_") + kFlavours[i] + ".png");
    }
    EXPECT_EQ(after[0]->PlayerChip, 250000 - 100 - 100 + 3600) << "17 won on the straight";
    EXPECT_EQ(after[1]->PlayerChip, after[0]->PlayerChip);
    EXPECT_EQ(after[1]->PlayerExp, after[0]->PlayerExp);
    EXPECT_EQ(after[1]->PlayerLevel, after[0]->PlayerLevel);
    for (const auto& record : after) {
        ASSERT_GT(record->HistorySpinList.size(), 1u);
        const std::string& room = record->HistorySpinList[1];  // filled at random, then 17
        EXPECT_EQ(room.substr(room.size() - 3), "_17") << room;
    }
    EXPECT_EQ(after[1]->AchieveCompleteInfoList, after[0]->AchieveCompleteInfoList);
}

}  // namespace
}  // namespace p38e2e
