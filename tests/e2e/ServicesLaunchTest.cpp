// Start-up against the local web services: the time service answering, refusing or staying
// silent, and the configuration server offering a valid or a broken copy.
#include <gtest/gtest.h>

#include <fstream>

#include "InProcessLaunch.h"
#include "engine/core/Debugger.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/GameHelper.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/TimeManager.h"
#include "game/shell/XmlConfigManager.h"
#include "platform/ServicesProcess.h"
#include "platform/TempFolder.h"
#include "platform/WebTestHelpers.h"

namespace p38e2e {
namespace {

// A player past the tutorial, so that the launch ends in the menu.
void SeedRecord() {
    game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
    record.TutorialIndex = 23;
    record.Version = 120;
    // Saved before Launch, so that start-up finds this record in the store. The configuration
    // tests seed none, and their launches end in the tutorial instead.
    ASSERT_TRUE(game::SaveDataHelper::SaveData(game::GameDataManager::DataKey, record));
}

// Starts one services process per test and points the game's time address at it. A test sets its
// fault or fixed time before calling Launch, because the time request is part of start-up.
class TimeServiceLaunch : public InProcessLaunch {
  protected:
    void SetUp() override {
        InProcessLaunch::SetUp();
        services_ = std::make_unique<p38test::ServicesProcess>(temp_ / "requests.db");
        ::setenv("P38_TimeUrl", services_->Url("/time").c_str(), 1);
        SeedRecord();
    }
    void TearDown() override {
        // The game is taken down while the services still run; only then is their process let go.
        InProcessLaunch::TearDown();
        services_.reset();
    }
    // `query` is appended to a query string that already names the time endpoint, so it holds bare
    // parameters joined by &, such as "kind=none&delay_ms=1500".
    void Fault(const std::string& query) {
        engine::WebClient admin;
        p38test::AdminPost(admin, services_->Url("/admin/fault?endpoint=time&" + query));
    }
    void FixServerTime(int64_t unix) {
        engine::WebClient admin;
        p38test::AdminPost(admin, services_->Url("/admin/time?unix=" + std::to_string(unix)));
    }

    // Declared before services_: members are destroyed in reverse order, so the process that uses
    // requests.db goes before the folder holding it.
    p38test::TempFolder temp_;
    std::unique_ptr<p38test::ServicesProcess> services_;
};

TEST_F(TimeServiceLaunch, AnsweringServiceSyncsTheClockAndFixesTheOffset) {
    clock_->SetUtcOffsetMinutes(-180);
    FixServerTime(1'800'000'000);  // 2027-01-15 08:00:00 UTC
    Launch();
    ASSERT_TRUE(StillFramesUntil(InMenu));
    // StillFramesUntil runs frames without moving the virtual clock, so zero here shows that the
    // reply alone let start-up continue, not a time-out.
    EXPECT_EQ(engine::Time::realtimeSinceStartup, 0) << "no virtual time was needed";
    ASSERT_NE(game::TimeManager::Init, nullptr);
    EXPECT_TRUE(game::TimeManager::Init->Sync());
    // 08:00 UTC less 180 minutes is 05:00 local. Exact equality holds because the virtual clock
    // has not moved since the sync.
    EXPECT_EQ(game::TimeManager::Init->Now(), game::DateTime::FromParts(2027, 1, 15, 5, 0, 0));
    EXPECT_EQ(game::TimeManager::Init->UtcNow(), game::DateTime::FromParts(2027, 1, 15, 8, 0, 0));
    EXPECT_TRUE(game::GameDataManager::GameData->TimeZoneFixed);
    // The offset is stored in ticks of 100 ns, 10,000,000 to the second: -180 * 60 * 10,000,000 =
    // -108,000,000,000. That exceeds 32 bits, hence the LL on the first factor.
    EXPECT_EQ(game::GameDataManager::GameData->BaseUtcOffset, -180LL * 60 * 10'000'000);
}

TEST_F(TimeServiceLaunch, RefusingServiceGoesOnAtOnceUnsynced) {
    for (const char* kind : {"status500", "close", "garbage"}) {
        SCOPED_TRACE(kind);
        Fault(std::string("kind=") + kind);
        Launch();
        ASSERT_TRUE(StillFramesUntil(InMenu));
        EXPECT_EQ(engine::Time::realtimeSinceStartup, 0) << "no time-out was waited for";
        EXPECT_FALSE(game::TimeManager::Init->Sync());
        // The two flags differ: SyncComplete says the attempt is over, Sync that it succeeded. A
        // refusal sets the first and leaves the second false.
        EXPECT_TRUE(game::TimeManager::Init->SyncComplete());
        EXPECT_FALSE(game::GameDataManager::GameData->TimeZoneFixed);
        // Scene, routines and the record in memory are dropped so that the next kind starts
        // afresh. The services process and the store carry over.
        engine::World::Clear();
        engine::Routines::Clear();
        game::GameDataManager::GameData.reset();
    }
}

// A service answering with a time no clock should read (the record's "never" date, the end of
// the calendar) is no answer: the menu opens unsynced, so without a free bonus to collect.
TEST_F(TimeServiceLaunch, AnImplausibleServerTimeLeavesTheMenuUnsyncedWithoutABonus) {
    for (int64_t unix : {315'532'800LL, 253'402'128'000LL}) {  // 1980-01-01, 9999-12-30
        SCOPED_TRACE(unix);
        FixServerTime(unix);
        Launch();
        ASSERT_TRUE(StillFramesUntil(InMenu));
        Frame();  // the menu's components start
        EXPECT_FALSE(game::TimeManager::Init->Sync());
        EXPECT_FALSE(game::GameDataManager::GameData->TimeZoneFixed);
        engine::Node* bonus = engine::World::Find("Canvas/BonusController");
        // The node must exist and be inactive; a missing node would otherwise pass for a hidden
        // bonus.
        ASSERT_NE(bonus, nullptr);
        EXPECT_FALSE(bonus->activeInHierarchy());
        EXPECT_EQ(game::GameDataManager::GameData->LastFreeBonus, game::DateTime::Default1980());
        engine::World::Clear();
        engine::Routines::Clear();
        game::GameDataManager::GameData.reset();
    }
}

TEST_F(TimeServiceLaunch, SilentServiceTimesOutAfterTenSecondsAndItsLateReplyChangesNothing) {
    Fault("kind=none&delay_ms=1500");
    Launch();
    // The ten seconds are virtual: these frames advance the game clock, unlike StillFramesUntil,
    // and 400 is the cap on them.
    ASSERT_TRUE(FramesUntil(InMenu, 400));
    const double waited = engine::Time::realtimeSinceStartup;
    EXPECT_GE(waited, 10.0);
    EXPECT_LT(waited, 10.5);
    EXPECT_FALSE(game::TimeManager::Init->Sync());
    EXPECT_EQ(Step(), 7);

    // The reply arrives at last, in the menu.
    ASSERT_TRUE(StillFramesUntil([] { return !game::TimeManager::Init->RequestPending(); }));
    // A few more frames give a late continuation of start-up the chance to show itself in Step or
    // LaunchCount.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(Step(), 7);
    EXPECT_FALSE(game::TimeManager::Init->Sync());
    EXPECT_TRUE(InMenu());
    EXPECT_EQ(game::GameDataManager::GameData->LaunchCount, 1) << "start-up ran once";
}

// The shipped configuration with one visible change, enciphered as the server serves it.
engine::Bytes ServerCopy(const std::string& from, const std::string& to) {
    const std::string key = game::BuildSettings::Get("EncryptKey");
    std::ifstream in(std::string(std::getenv("P38_SOURCE_DIR")) + "/assets/Data/config.xml");
    std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = xml.find(from);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. The test therefore
    // runs on, and the check below keeps replace from throwing on npos. Only the first match is
    // changed.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) xml.replace(at, from.size(), to);
    return game::GameHelper::Encrypt(engine::Bytes(xml.begin(), xml.end()), key);
}

class ConfigServerLaunch : public InProcessLaunch {
  protected:
    // Starts the server on `body`, so it must come before Launch. The temporary stream closes at
    // the end of its statement, which leaves the file complete before the process is given its
    // path.
    void Serve(const engine::Bytes& body) {
        std::ofstream(temp_ / "config.bytes", std::ios::binary)
            .write(reinterpret_cast<const char*>(body.data()), static_cast<long>(body.size()));
        services_ = std::make_unique<p38test::ServicesProcess>(
            temp_ / "requests.db",
            std::vector<std::string>{"--config-file", (temp_ / "config.bytes").string()});
        ::setenv("P38_ConfigBaseUrl", services_->Url("/cdn/").c_str(), 1);
    }
    void TearDown() override {
        InProcessLaunch::TearDown();
        services_.reset();
    }
    // Gives -1 while no configuration is loaded, so it can be polled from the first frame.
    static int32_t InitCoin() {
        auto config = game::XmlConfigManager::Instance()->XmlConfig;
        return config ? config->InitCoin : -1;
    }
    static std::string CachedText() {
        return game::SaveDataHelper::Get<std::string>(game::XmlConfigManager::ConfigName)
            .value_or("");
    }

    p38test::TempFolder temp_;
    std::unique_ptr<p38test::ServicesProcess> services_;
};

TEST_F(ConfigServerLaunch, ValidServerCopyIsCurrentAtOnceAndCached) {
    Serve(ServerCopy("<InitCoin>20000</InitCoin>", "<InitCoin>77777</InitCoin>"));
    Launch();
    ASSERT_TRUE(StillFramesUntil(InTutorial));
    // The download may finish after the tutorial has opened, so the new value is waited for
    // separately.
    ASSERT_TRUE(StillFramesUntil([] { return InitCoin() == 77777; }));
    EXPECT_NE(CachedText().find("<InitCoin>77777</InitCoin>"), std::string::npos);
    EXPECT_EQ(game::SaveDataHelper::Get<std::string>(game::XmlConfigManager::VersionName), "120");
    EXPECT_EQ(game::GameDataManager::GameData->PlayerChip, 20000)
        << "the record was made from the copy current at step 4";
}

TEST_F(ConfigServerLaunch, BrokenServerCopiesAreRefusedAndTheCacheStays) {
    // The first body fails at deciphering. The other two decipher to readable XML and are refused
    // for their values, yet all three end in the same logged error.
    struct Case {
        const char* what;
        engine::Bytes body;
    } cases[] = {
        {"not enciphered",
         engine::Bytes{'<', 'X', 'm', 'l', 'C', 'o', 'n', 'f', 'i', 'g', '/', '>'}},
        {"enciphered, with a pack that would take chips",
         ServerCopy("TotalCoin=\"6000000\"", "TotalCoin=\"-46000\"")},
        {"a room without chips", ServerCopy("<Bets>10_50_100_500_1000</Bets>", "<Bets></Bets>")},
    };
    // A cache from an earlier download, with its own mark.
    game::XmlConfigManager::SaveCache([] {
        std::ifstream in(std::string(std::getenv("P38_SOURCE_DIR")) + "/assets/Data/config.xml");
        std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // 26 is the length of the replaced element: 10 + 5 + 11 characters. 55555 differs from the
        // shipped 20000, so reading it back proves the cache is in use.
        xml.replace(xml.find("<InitCoin>20000</InitCoin>"), 26, "<InitCoin>55555</InitCoin>");
        return xml;
    }());
    const std::string cached = CachedText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Serve(c.body);
        // A new capture for each case, opened before Launch, so an earlier case's error cannot
        // satisfy the wait.
        engine::LogCapture log;
        Launch();
        // The error marks the moment of refusal. Checked any sooner, the cached values would still
        // be in place simply because no reply had come.
        ASSERT_TRUE(StillFramesUntil([&] { return log.ContainsError("Decrypt Error"); }));
        EXPECT_EQ(InitCoin(), 55555);
        EXPECT_EQ(CachedText(), cached);
        ASSERT_TRUE(StillFramesUntil(InTutorial));
        engine::World::Clear();
        engine::Routines::Clear();
        game::GameDataManager::GameData.reset();
        // Serve builds the new process before its assignment releases the old one; letting go here
        // keeps two from sharing requests.db.
        services_.reset();
    }
}

}  // namespace
}  // namespace p38e2e
