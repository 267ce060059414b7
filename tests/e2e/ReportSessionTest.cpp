// Reporting against the local services, the game run in-process on the virtual clock: a fresh
// player logs in as a guest, plays, buys a pack and launches again, and the services' tables
// hold what the reports said; the user center's checks; lost purchases handed back; and the
// tracing queue through a service outage and a restart.
//
// The table and the shop are built elsewhere: rounds are played here through the ledger with
// the table's reasons ("Bet", then the winnings through the "Collect" pot), and the purchase is
// made the way the shop makes it (credit "IAPBuy", attribution for a Google Play order, "Pay").
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "InProcessLaunch.h"
#include "engine/codec/UrlEncode.h"
#include "engine/core/Node.h"
#include "engine/device/NetworkReachability.h"
#include "engine/device/PackageBridge.h"
#include "engine/device/SystemLanguage.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPass.h"
#include "game/monetise/IAPHelper.h"
#include "game/progress/Tombstone.h"
#include "game/report/AppFlyerHelper.h"
#include "game/report/AzureReportHelper.h"
#include "game/report/QuorCenterHelper.h"
#include "game/report/ReportDataManager.h"
#include "game/report/ReportHelper.h"
#include "game/report/SimulatedAttribution.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"
#include "platform/ServicesProcess.h"
#include "platform/TempFolder.h"
#include "platform/WebTestHelpers.h"

namespace p38e2e {
namespace {

using nlohmann::json;

class ReportSession : public InProcessLaunch {
  protected:
    void SetUp() override {
        InProcessLaunch::SetUp();
        services_ = std::make_unique<p38test::ServicesProcess>(temp_ / "services.db");
        ::setenv("P38_ReportBaseUrl", services_->Url("/report/").c_str(), 1);
        ::setenv("P38_TracingBaseUrl", services_->Url("/tracing/").c_str(), 1);
        ::setenv("P38_UserCenterHost", services_->Url("/quor").c_str(), 1);
        attribution_ = std::make_shared<game::SimulatedAttribution>();
        game::SetAttribution(attribution_);
        game::ReportDataManager::Reset();
    }
    void TearDown() override {
        InProcessLaunch::TearDown();
        for (const char* name : {"P38_ReportBaseUrl", "P38_TracingBaseUrl", "P38_UserCenterHost"})
            ::unsetenv(name);
        game::SetAttribution(nullptr);
        game::ReportDataManager::Reset();
        engine::SetNetworkReachable(std::nullopt);
        services_.reset();
    }

    // The game is quit and started again: a new run finds only what reached the store.
    void Relaunch() {
        engine::World::SendApplicationQuit();
        engine::World::Clear();
        engine::Routines::Clear();
        game::GameDataManager::GameData.reset();
        game::ReportDataManager::Reset();
        Launch();
    }

    json Admin(const std::string& path) {
        engine::WebClient admin;
        return p38test::AdminRequests(admin, services_->Url(path));
    }
    json Rows(const std::string& table) { return Admin("/admin/reports?table=" + table); }
    void AdminPost(const std::string& path, const std::string& form) {
        engine::WebClient admin;
        ASSERT_EQ(p38test::AdminPost(admin, services_->Url(path), form), "ok") << path;
    }
    static bool Settled() { return engine::GetWebClient().InFlight() == 0; }
    // A player past the tutorial, registered with the user center as `quorId` ("": not),
    // stored as the next launch will find it.
    static void SeedPlayer(const std::string& quorId, int64_t chips = 20000) {
        game::GameData seeded = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
        seeded.TutorialIndex = 23;
        seeded.Version = 120;
        seeded.QuorLogin = !quorId.empty();
        seeded.QuorId = quorId;
        seeded.PlayerChip = chips;
        ASSERT_TRUE(game::SaveDataHelper::SaveData(game::GameDataManager::DataKey, seeded));
    }
    static game::GameData& Record() { return *game::GameDataManager::GameData; }

    // Frames of `step` virtual seconds until `done`, for at most `seconds` of virtual time.
    // While a request is on its way the virtual clock stands still, so a slow machine sees
    // the same virtual times as a fast one.
    bool RunUntil(const std::function<bool()>& done, double seconds, double step = 0.25) {
        for (double t = 0; t <= seconds;) {
            if (!StillFramesUntil(Settled)) return false;
            if (done()) return true;
            Frame(step);
            t += step;
        }
        return StillFramesUntil(Settled) && done();
    }

    p38test::TempFolder temp_;
    std::unique_ptr<p38test::ServicesProcess> services_;
    std::shared_ptr<game::SimulatedAttribution> attribution_;
};

TEST_F(ReportSession, AGuestPlaysBuysAndComesBackAndTheTablesHoldItAll) {
    Launch();
    ASSERT_TRUE(StillFramesUntil(
        [] { return InTutorial() && game::GameDataManager::GameData && Record().QuorLogin; }));
    const std::string guest = Record().DataId;
    EXPECT_EQ(Record().QuorId, "100001");
    EXPECT_EQ(game::Tombstone::Instance().DataId(), "100001");
    ASSERT_TRUE(StillFramesUntil(Settled));
    EXPECT_TRUE(Rows("Login").empty()) << "the first launch's Login went before the login";
    const json login = Admin("/admin/requests?endpoint=login");
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0]["query"].get<std::string>().rfind("appid=Roulette&time=", 0), 0u);
    EXPECT_NE(login[0]["query"].get<std::string>().find("&userid=guest:" + guest +
                                                        "&userip=127.0.0.1&sig="),
              std::string::npos);

    // Three rounds of 500 chips; the second wins 1800 through the table's pot.
    game::Tombstone& ledger = game::Tombstone::Instance();
    for (int round = 0; round < 3; ++round) {
        ledger.AddResource(-500, game::Tombstone::kChips, "Bet", 0);
        if (round == 1) {
            ledger.AddTempResource("Collect", 1800, game::Tombstone::kChips);
            ledger.ClearAndSave("Collect", game::Tombstone::kChips);
        }
    }
    Record().PlayerLevel = 2;  // the table's level-up
    game::ReportHelper::Instance->UserInfo2();

    // The 46000-chip pack, as the shop completes a Google Play order.
    const std::string product = "com.tarnwick.roulette.chips.46000";
    ledger.AddResource(46000, game::Tombstone::kChips, "IAPBuy", 0);
    ASSERT_NE(game::AppFlyerHelper::Instance, nullptr);
    game::AppFlyerHelper::Instance->TrackIAP(product, 46000, "$1.99");
    game::ReportHelper::Instance->Pay2("GPA.3312-7781-0042-55516", "GooglePlay", product, 1, "Chip",
                                       46000, Record().PlayerChip);
    EXPECT_EQ(Record().PlayerChip, 20000 - 1500 + 1800 + 46000);
    ASSERT_TRUE(StillFramesUntil(Settled));

    Relaunch();
    ASSERT_TRUE(StillFramesUntil([] { return InMenu(); }));
    ASSERT_TRUE(StillFramesUntil(Settled));
    EXPECT_EQ(Admin("/admin/requests?endpoint=login").size(), 1u) << "registered for good";

    const std::string lang = engine::SystemLanguageName();
    const json common = {{"PackageId", "com.tarnwick.games.roulette.android"},
                         {"ServerId", "1"},
                         {"UserId", "100001"}};
    auto with = [&](const json& extra) {
        json row = common;
        row.update(extra);
        return row;
    };
    EXPECT_EQ(Rows("Login"),
              json::array({with({{"Country", "1"},
                                 {"Lang", lang},
                                 {"Brand", "1"},
                                 {"OsVersion", game::ReportHelper::Filter(
                                                   engine::GetPackageBridge().OperatingSystem())},
                                 {"Resolution", "1280x720"},
                                 {"Version", "1.0.0.0"},
                                 {"Level", "2"}})}));
    EXPECT_EQ(Rows("UserInfo"), json::array({with({{"Level", "2"}})}));
    EXPECT_EQ(Rows("Pay"), json::array({with({{"OrderId", "GPA.3312-7781-0042-55516"},
                                              {"Version", "1.0.0.0"},
                                              {"Country", "1"},
                                              {"PayType", "GooglePlay"},
                                              {"Lang", lang},
                                              {"Level", "2"},
                                              {"GoodsId", product},
                                              {"Num", "1"},
                                              {"Coin", "Chip:46000:66300"}})}));
    auto coin = [&](const char* level, const char* side, const std::string& value,
                    const char* reason) {
        const bool lost = std::string(side) == "Lost";
        return with({{"Version", "1.0.0.0"},
                     {"Lang", lang},
                     {"Level", level},
                     {lost ? "LostCoin" : "GainCoin", value},
                     {lost ? "LostReason" : "GainReason", reason}});
    };
    // Immediate reports travel side by side, so they may arrive in any order.
    auto sorted = [](json rows) {
        std::sort(rows.begin(), rows.end(),
                  [](const json& a, const json& b) { return a.dump() < b.dump(); });
        return rows;
    };
    EXPECT_EQ(sorted(Rows("CoinItem")),
              sorted(json::array({coin("1", "Lost", "Coin:500:19500", "Bet"),
                                  coin("1", "Lost", "Coin:500:19000", "Bet"),
                                  coin("1", "Gain", "Coin:1800:20800", "Collect"),
                                  coin("1", "Lost", "Coin:500:20300", "Bet"),
                                  coin("2", "Gain", "Coin:46000:66300", "IAPBuy")})));
    for (const char* table : {"Login", "UserInfo", "Pay", "CoinItem"})
        EXPECT_EQ(Rows(table).dump().find(guest), std::string::npos) << table;

    EXPECT_EQ(attribution_->Tracked("af_purchase"),
              (std::vector<std::map<std::string, std::string>>{
                  {{"af_currency", "USD"}, {"af_quantity", "46000"}, {"af_revenue", "$1.99"}}}));
}

TEST_F(ReportSession, TheUserCenterRefusesAWrongSignatureAndTheGameRefusesOddValues) {
    // A login signed with another secret, and one with its query changed after signing.
    const std::string query = std::string("appid=Roulette&time=639021123456789012&userid=guest:") +
                              "3f2b8c1e-9d4a-4b7e-a1c2-0e5f6a7b8c9d&userip=127.0.0.1";
    const std::string secret = game::BuildSettings::Get("AppSecretKey");
    struct Probe {
        const char* what;
        std::string sent;
        long status;
    } probes[] = {
        {"signed with the app secret",
         query + "&sig=" + game::QuorCenterHelper::Signature(secret, "/user/login", query), 200},
        {"another secret",
         query + "&sig=" +
             game::QuorCenterHelper::Signature("p38devAppSecretKey0000000000000b", "/user/login",
                                               query),
         403},
        {"a value changed after signing",
         query.substr(0, query.size() - 1) +
             "2&sig=" + game::QuorCenterHelper::Signature(secret, "/user/login", query),
         403},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        engine::WebClient client;
        auto r = client.Get(services_->Url("/quor/user/login?" + p.sent));
        p38test::Await(client, r);
        EXPECT_EQ(r->Status(), p.status) << r->Text();
        EXPECT_EQ(json::parse(r->Text(), nullptr, false).value("ret", ""),
                  p.status == 200 ? "0" : "1003");
    }

    // What the game does with the center's answers.
    struct Case {
        const char* what;
        const char* center;  // the admin form for the user center
        size_t logins;       // login requests the game sends
        bool loggedIn;
    } cases[] = {
        {"an address that is not one", "ip=127.0.0.1%26userid%3Dguest%3Aother&reply=normal", 0,
         false},
        {"no data_id", "ip=127.0.0.1&reply=noid", 1, false},
        {"an empty data_id", "ip=127.0.0.1&reply=emptyid", 1, false},
        {"a data_id with a control character", "ip=127.0.0.1&reply=ctrlid", 1, false},
        {"a 100 KB data_id", "ip=127.0.0.1&reply=longid", 1, false},
        {"a good login", "ip=127.0.0.1&reply=normal", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdminPost("/admin/usercenter", c.center);
        engine::WebClient admin;
        p38test::AdminPost(admin, services_->Url("/admin/requests/clear"));
        Relaunch();
        ASSERT_TRUE(StillFramesUntil([] {
            return game::QuorCenterHelper::Instance && game::QuorCenterHelper::Instance->finished();
        }));
        EXPECT_EQ(Admin("/admin/requests?endpoint=login").size(), c.logins);
        EXPECT_EQ(Record().QuorLogin, c.loggedIn);
        EXPECT_EQ(Record().QuorId.has_value(), c.loggedIn);
    }
}

TEST_F(ReportSession, ALostPurchaseIsCreditedOnceAndSavedAtOnce) {
    SeedPlayer("100777", 1000);
    for (const char* product :
         {"com.tarnwick.roulette.chips.46000", "com.tarnwick.roulette.chips.130000"})
        AdminPost("/admin/reissue", std::string("packageId=com.tarnwick.games.roulette.android&"
                                                "userId=100777&product=") +
                                        product);
    std::vector<std::string> notices;
    game::ReportHelper::SendNotice = [&](const std::string& desc, const std::string& btn) {
        notices.push_back(desc + "|" + btn);
    };

    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        if (launch)
            Relaunch();
        else
            Launch();
        ASSERT_TRUE(StillFramesUntil([] {
            return game::ReportHelper::Instance && game::ReportHelper::Instance->reissueDone();
        }));
        // Read straight from the store, as a crash right now would leave it.
        auto stored = game::SaveDataHelper::Get<game::GameData>(game::GameDataManager::DataKey);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->PlayerChip, 1000 + 46000 + 130000);
        EXPECT_EQ(Record().PlayerChip, 1000 + 46000 + 130000);
    }
    ASSERT_EQ(notices.size(), 1u) << "one notice, at the launch that credited";
    EXPECT_EQ(notices[0],
              "We found a purchase that was never delivered. Your chips have now been added.|");
    ASSERT_TRUE(StillFramesUntil(Settled));
    const json rows = Rows("CoinItem");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["GainReason"], "PayReissue");
    EXPECT_EQ(rows[0]["GainCoin"], "Coin:176000:177000");
    game::ReportHelper::SendNotice = nullptr;
}

TEST_F(ReportSession, ANoticeThatArrivesDuringTheSplashStaysOnScreenOverTheMenu) {
    SeedPlayer("");
    Launch();
    ASSERT_TRUE(FramesUntil([] { return game::IAPHelper::Instance != nullptr; }, 30));
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "SplashScene");
    // As the reissue reply does when it comes before the menu.
    game::IAPHelper::Instance->SendNotice("Chips found", "");
    ASSERT_TRUE(StillFramesUntil(InMenu));
    Frame();
    engine::Node* ok = engine::World::Find("IAPHelper/IAPCanvas/MessagePanel/panel/okBtn");
    ASSERT_NE(ok, nullptr) << "the notice went with the splash scene";
    ASSERT_TRUE(ok->activeInHierarchy());
    const engine::Vector3 at = ok->rect().position();
    const auto hits = engine::UiPass::Raycast({at.x, at.y});
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front()->node() == ok || hits.front()->node()->IsChildOf(ok))
        << "the notice is above the menu: " << hits.front()->node()->name();
}

// The Action of each tracing request the service received, in order.
std::vector<std::string> PostedActions(const json& requests) {
    std::vector<std::string> out;
    for (const json& r : requests)
        for (const auto& [name, value] :
             engine::FormDecode(r["body"].get<std::string>()).value_or(game::ReportForm::Fields{}))
            if (name == "Action") out.push_back(value);
    return out;
}

TEST_F(ReportSession, QueuedReportsOutliveAnOutageAndARestartAndArePostedAsTheRuleSays) {
    SeedPlayer("100555");
    AdminPost("/admin/fault", "endpoint=tracing&kind=status500");
    auto posts = [&] { return PostedActions(Admin("/admin/requests?endpoint=tracing")); };
    auto azure = [] {
        return game::ReportHelper::Instance->node()->GetComponent<game::AzureReportHelper>();
    };
    auto queue = []() -> std::vector<game::ReportData>& {
        return game::ReportDataManager::Instance().ReportDataList;
    };

    // The service is down: the menu's entry and X are posted twice, 30 s apart, then dropped.
    Launch();
    ASSERT_TRUE(StillFramesUntil(InMenu));
    Frame(0);  // the menu's first frame records its entry
    ASSERT_NE(azure(), nullptr);
    azure()->RecordAction("X");
    ASSERT_TRUE(RunUntil([&] { return posts().size() == 2; }, 5));
    EXPECT_EQ(queue().size(), 2u) << "both wait for their second post";
    ASSERT_TRUE(RunUntil([&] { return posts().size() == 4 && Settled(); }, 40));
    EXPECT_TRUE(queue().empty());
    EXPECT_EQ(posts(), (std::vector<std::string>{"EnterMenuScene", "X", "EnterMenuScene", "X"}));

    // Y is posted once; Z is queued just before the game quits.
    azure()->RecordAction("Y");
    ASSERT_TRUE(RunUntil([&] { return posts().size() == 5 && Settled(); }, 5));
    azure()->RecordAction("Z");

    // Back up, and the game starts again with Y (one post made) and Z (none) from the store.
    AdminPost("/admin/fault", "endpoint=tracing&kind=none");
    Relaunch();
    ASSERT_EQ(queue().size(), 2u) << "the stored queue";
    EXPECT_EQ(queue()[0].retryCount, 1);
    EXPECT_EQ(queue()[1].retryCount, 0);
    ASSERT_TRUE(StillFramesUntil(InMenu));
    ASSERT_TRUE(RunUntil([&] { return queue().empty() && Settled(); }, 40));
    RunUntil([] { return false; }, 70, 1.0);  // nothing is posted again

    const std::vector<std::string> all = posts();
    std::map<std::string, int> count;
    for (const std::string& a : all)
        ++count[a];
    EXPECT_EQ(count,
              (std::map<std::string, int>{{"EnterMenuScene", 3}, {"X", 2}, {"Y", 2}, {"Z", 1}}));
    std::vector<std::string> stored;
    for (const json& row : Rows("UserAction")) {
        stored.push_back(row["Action"]);
        EXPECT_EQ(row["UserId"], "100555");
    }
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<std::string>{"EnterMenuScene", "Y", "Z"}));
    const json sent = Admin("/admin/requests?endpoint=tracing");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()["path"], "/tracing/v1/RouletteAndroid/UserAction");
    EXPECT_EQ(sent.back()["headers"]["x-version"], "release");
}

}  // namespace
}  // namespace p38e2e

namespace p38e2e {
namespace {

TEST_F(ReportSession, WhileTheDeviceIsOfflineQueuedReportsWaitUntouched) {
    SeedPlayer("100777");
    engine::SetNetworkReachable(false);
    Launch();
    ASSERT_TRUE(StillFramesUntil(InMenu));
    Frame(0);  // the menu's first frame records its entry
    auto* azure = game::ReportHelper::Instance->node()->GetComponent<game::AzureReportHelper>();
    azure->RecordAction("Offline");
    const std::vector<game::ReportData> queued = game::ReportDataManager::Instance().ReportDataList;
    ASSERT_EQ(queued.size(), 2u) << "the menu's entry and Offline";
    RunUntil([] { return false; }, 100, 1.0);  // past both posts' times, had there been posts
    EXPECT_TRUE(Admin("/admin/requests?endpoint=tracing").empty());
    const auto& still = game::ReportDataManager::Instance().ReportDataList;
    ASSERT_EQ(still.size(), queued.size());
    for (size_t i = 0; i < still.size(); ++i) {
        EXPECT_EQ(still[i].guid, queued[i].guid);
        EXPECT_EQ(still[i].retryCount, 0);
        EXPECT_EQ(still[i].PostTime, queued[i].PostTime);
    }
    engine::SetNetworkReachable(true);  // back online: posted and confirmed
    ASSERT_TRUE(
        RunUntil([] { return game::ReportDataManager::Instance().ReportDataList.empty(); }, 10));
    EXPECT_EQ(PostedActions(Admin("/admin/requests?endpoint=tracing")),
              (std::vector<std::string>{"EnterMenuScene", "Offline"}));
}

TEST_F(ReportSession, TheQueueRunsOnRealTimeAndTracksOnlyAPlayersFirstDays) {
    struct Case {
        int32_t daysBefore;  // LoginDayCount before this launch (a new day adds one)
        size_t posts;        // tracing posts while the game stands still
    } cases[] = {{2, 3}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daysBefore);
        // The run before is over before this record is written (its quit saves its own).
        engine::World::SendApplicationQuit();
        engine::World::Clear();
        engine::Routines::Clear();
        game::GameDataManager::GameData.reset();
        game::ReportDataManager::Reset();
        game::GameData seeded = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
        seeded.TutorialIndex = 23;
        seeded.Version = 120;
        seeded.QuorLogin = true;
        seeded.QuorId = "100321";
        seeded.LoginDayCount = c.daysBefore;
        ASSERT_TRUE(game::SaveDataHelper::SaveData(game::GameDataManager::DataKey, seeded));
        engine::WebClient admin;
        p38test::AdminPost(admin, services_->Url("/admin/requests/clear"));
        Launch();
        ASSERT_TRUE(StillFramesUntil(InMenu));
        engine::Time::timeScale = 0;  // a dialog stands the game still; the pump goes on
        auto* azure = game::ReportHelper::Instance->node()->GetComponent<game::AzureReportHelper>();
        azure->RecordAction("A");  // one post per check: A and B need two more checks
        azure->RecordAction("B");
        RunUntil([] { return false; }, 6);
        engine::Time::timeScale = 1;
        EXPECT_EQ(Admin("/admin/requests?endpoint=tracing").size(), c.posts);
        EXPECT_EQ(Rows("UserAction").size(), 3u) << "the first case's entries, confirmed once";
    }
}

}  // namespace
}  // namespace p38e2e
