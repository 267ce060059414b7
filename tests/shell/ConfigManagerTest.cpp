/*
 * Drives XmlConfigManager through its sources of configuration: the enciphered copy in the assets,
 * the copy cached in the store next to a version, and a copy sent by the server. The fixture
 * points the resource root at a temporary folder and ships a valid copy there. Tests tell the
 * copies apart by InitCoin: 5000 is the shipped one, 777 the cached one and 4242 the server's. The
 * manager is a shared instance, so its XmlConfig is reset around each test.
 */
#include <gtest/gtest.h>

#include "ShellDataFixture.h"
#include "engine/core/Resources.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/ConfigDocument.h"
#include "game/shell/GameHelper.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/StartupHooks.h"
#include "game/shell/XmlConfigManager.h"

namespace game {
namespace {

class ConfigManagerTest : public ShellDataTest {
  public:
    // The base SetUp runs first because assets_ lies under its folder_. The root is switched
    // before ShipConfig, so the manager finds the fixture's copy and not the real assets.
    void SetUp() override {
        ShellDataTest::SetUp();
        assets_ = folder_ / "assets";
        std::filesystem::create_directories(assets_ / "Data");
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(assets_.string());
        ShipConfig(FixtureConfigXml());
        manager_ = XmlConfigManager::Instance();
        manager_->XmlConfig.reset();
    }
    void TearDown() override {
        manager_->XmlConfig.reset();
        // The hooks set by the tests capture local variables by reference, so none may outlive its
        // test.
        StartupHooks::SetLoadingStep = nullptr;
        engine::Resources::SetRoot(previousRoot_);
        ShellDataTest::TearDown();
    }

    static std::string Key() { return BuildSettings::Get("EncryptKey"); }
    // Uses the key from the build settings, so what it makes can be read by the manager in this
    // build; cases that need an unreadable body use another key or skip this step.
    static engine::Bytes Encipher(const std::string& xml) {
        return GameHelper::Encrypt(engine::ToBytes(xml), Key());
    }
    // Replaces the shipped copy in full, so a test can call it again to ship a different document.
    void ShipConfig(const std::string& xml) {
        engine::Bytes bytes = Encipher(xml);
        std::ofstream(assets_ / "Data" / "config", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // The fixture with another InitCoin, to tell copies apart.
    static std::string Variant(int initCoin) {
        std::string xml = FixtureConfigXml();
        const std::string from = "<InitCoin>5000</InitCoin>";
        // If the fixture ever loses this exact element, find gives npos and replace throws
        // std::out_of_range, so the test stops and does not run on an unchanged copy.
        xml.replace(xml.find(from), from.size(),
                    "<InitCoin>" + std::to_string(initCoin) + "</InitCoin>");
        return xml;
    }
    // Saves the document and its version as two separate entries, the way the manager looks them
    // up. The tests treat "120" as the current version.
    void Cache(const std::string& xml, const std::string& version) {
        ASSERT_TRUE(SaveDataHelper::SaveData(XmlConfigManager::ConfigName, xml));
        ASSERT_TRUE(SaveDataHelper::SaveData(XmlConfigManager::VersionName, version));
    }
    // Gives -1 when no configuration is current, which no copy in these tests has as its InitCoin.
    int32_t CurrentInitCoin() const {
        return manager_->XmlConfig ? manager_->XmlConfig->InitCoin : -1;
    }

    std::filesystem::path assets_;
    std::string previousRoot_;
    XmlConfigManager* manager_ = nullptr;
};

TEST_F(ConfigManagerTest, TheCacheIsUsedOnlyWhenCurrentAndFitToPlay) {
    // A document that parses but lacks what the game relies on (missing elements read as 0).
    const std::string hollow = "<XmlConfig><InitCoin>1</InitCoin></XmlConfig>";
    struct Case {
        const char* name;
        std::function<void(ConfigManagerTest&)> prepare;
        int32_t initCoin;  // of the copy that becomes current
        // An absent or outdated cache is normal and stays silent. An error is expected when the
        // version matches but the content cannot be used; the shipped copy becomes current in both
        // situations.
        bool errorLogged;
    } cases[] = {
        {"no cache", [](ConfigManagerTest&) {}, 5000, false},
        {"a current cache", [](ConfigManagerTest& t) { t.Cache(Variant(777), "120"); }, 777, false},
        {"another version", [](ConfigManagerTest& t) { t.Cache(Variant(777), "119"); }, 5000,
         false},
        {"an empty version", [](ConfigManagerTest& t) { t.Cache(Variant(777), ""); }, 5000, false},
        {"no version key",
         [](ConfigManagerTest&) {
             ASSERT_TRUE(SaveDataHelper::SaveData(XmlConfigManager::ConfigName, Variant(777)));
         },
         5000, false},
        {"a cache that is not XML",
         [](ConfigManagerTest& t) { t.Cache("<XmlConfig><Init", "120"); }, 5000, true},
        {"a cache that is semantically broken",
         [hollow](ConfigManagerTest& t) { t.Cache(hollow, "120"); }, 5000, true},
        {"a stored value that does not decode",
         [](ConfigManagerTest& t) {
             t.Cache(Variant(777), "120");
             // Spoils the stored document and leaves its version at "120", so the version check
             // passes and the failure has to be noticed while the document itself is read.
             t.Store().SetString(XmlConfigManager::ConfigName, "###");
         },
         5000, true},
    };
    for (const Case& c : cases) {
        Store().DeleteAll();
        manager_->XmlConfig.reset();
        c.prepare(*this);
        // Opened after prepare, so the count covers what LoadCacheConfig logs and not the saving
        // of the test data.
        engine::LogCapture capture;
        manager_->LoadCacheConfig();
        EXPECT_EQ(CurrentInitCoin(), c.initCoin) << c.name;
        EXPECT_EQ(capture.ErrorCount() > 0, c.errorLogged) << c.name;
    }
}

TEST_F(ConfigManagerTest, InitStartMakesACopyCurrentThenSetsStepFour) {
    std::vector<int32_t> steps;
    StartupHooks::SetLoadingStep = [&](int32_t s) {
        steps.push_back(s);
        EXPECT_TRUE(manager_->XmlConfig) << "the configuration is current before step 4";
    };
    manager_->InitStart();
    // Comparing the whole list shows that the hook ran once, with 4, and not just that 4 was among
    // the steps.
    EXPECT_EQ(steps, std::vector<int32_t>{4});
    EXPECT_EQ(CurrentInitCoin(), 5000);
    EXPECT_EQ(manager_->XmlConfig->PlayModeList[1].BetList(),
              (std::vector<int32_t>{10, 50, 100, 500, 1000}));
}

TEST_F(ConfigManagerTest, AnUnreadableShippedCopyStopsTheLaunch) {
    struct Case {
        const char* name;
        std::function<void(ConfigManagerTest&)> prepare;
    } cases[] = {
        {"missing",
         [](ConfigManagerTest& t) { std::filesystem::remove(t.assets_ / "Data" / "config"); }},
        {"not enciphered",
         [](ConfigManagerTest& t) {
             std::ofstream(t.assets_ / "Data" / "config") << FixtureConfigXml();
         }},
        {"unfit", [](ConfigManagerTest& t) { t.ShipConfig("<XmlConfig />"); }},
    };
    // Each row removes or overwrites Data/config itself, so no row depends on what the one before
    // it left there.
    for (const Case& c : cases) {
        c.prepare(*this);
        std::vector<int32_t> steps;
        StartupHooks::SetLoadingStep = [&](int32_t s) { steps.push_back(s); };
        engine::LogCapture capture;
        EXPECT_THROW(manager_->InitStart(), ConfigError) << c.name;
        // The exception has to leave InitStart before the loading step is reported; otherwise
        // startup would move on without a configuration.
        EXPECT_TRUE(steps.empty()) << c.name;
        EXPECT_GE(capture.ErrorCount(), 1) << c.name;
    }
}

TEST_F(ConfigManagerTest, AServerCopyIsAppliedAndCachedOnlyWhenItDeciphersParsesAndPasses) {
    const engine::Bytes good = Encipher(Variant(4242));
    engine::Bytes shortBody = good;
    // Taking 5 bytes off a body of whole blocks leaves the last block incomplete.
    shortBody.resize(good.size() - 5);
    // Sixteen characters long, so the body is enciphered in the ordinary way and differs from a
    // good one by the key alone.
    const std::string otherKey = "another-16-byte!";
    struct Case {
        const char* name;
        engine::Bytes body;
        XmlConfigManager::ServerCopy outcome;
        // The same "Decrypt Error" text is expected for every refusal, including bodies that
        // decipher well but are not XML or fail validation. An empty body is not a refusal and
        // logs nothing.
        bool decryptErrorLogged;
    } cases[] = {
        {"an empty body", {}, XmlConfigManager::ServerCopy::Empty, false},
        {"a length that is not whole blocks", shortBody, XmlConfigManager::ServerCopy::Refused,
         true},
        {"another key", GameHelper::Encrypt(engine::ToBytes(Variant(4242)), otherKey),
         XmlConfigManager::ServerCopy::Refused, true},
        {"not XML", Encipher("this is not XML"), XmlConfigManager::ServerCopy::Refused, true},
        {"parses but missing most elements",
         Encipher("<XmlConfig><InitCoin>9</InitCoin></XmlConfig>"),
         XmlConfigManager::ServerCopy::Refused, true},
        {"a room that would overflow a credit", Encipher([] {
             std::string xml = Variant(4242);
             const std::string from = "<MaxBet>1000000</MaxBet>";
             // With the largest payout multiple of 36, a bet of 100000000 would credit 3600000000,
             // which is more than the 2147483647 a 32-bit integer holds.
             xml.replace(xml.find(from), from.size(), "<MaxBet>100000000</MaxBet>");
             return xml;
         }()),
         XmlConfigManager::ServerCopy::Refused, true},
        {"a valid copy", good, XmlConfigManager::ServerCopy::Applied, false},
    };
    for (const Case& c : cases) {
        Store().DeleteAll();
        // Every row starts with 777 both cached and current, so a refused body has to leave both
        // as they were.
        Cache(Variant(777), "120");
        manager_->XmlConfig.reset();
        ASSERT_TRUE(manager_->LoadCacheConfig());
        engine::LogCapture capture;
        EXPECT_EQ(manager_->ApplyServerCopy(c.body), c.outcome) << c.name;
        EXPECT_EQ(capture.ContainsError("Decrypt Error"), c.decryptErrorLogged) << c.name;
        EXPECT_EQ(capture.ErrorCount() == 0, !c.decryptErrorLogged) << c.name;
        const bool applied = c.outcome == XmlConfigManager::ServerCopy::Applied;
        EXPECT_EQ(CurrentInitCoin(), applied ? 4242 : 777) << c.name;
        // What the next launch starts with.
        OpenStore();
        // With XmlConfig empty, the next value can come only from LoadCacheConfig: 4242 shows that
        // the applied copy was cached, 777 that a refused one left the cache alone, and 5000 would
        // mean a fall back to the shipped copy.
        manager_->XmlConfig.reset();
        EXPECT_TRUE(manager_->LoadCacheConfig()) << c.name;
        EXPECT_EQ(CurrentInitCoin(), applied ? 4242 : 777) << c.name;
        EXPECT_EQ(SaveDataHelper::Get<std::string>(XmlConfigManager::VersionName), "120");
    }
}

TEST_F(ConfigManagerTest, TheServerFileIsNamedAfterTheDataVersion) {
    ::setenv("P38_ConfigBaseUrl", "http://127.0.0.1:9/cfg/", 1);
    // The base address already ends in a slash and is joined as it stands; the version goes into
    // the file name.
    EXPECT_EQ(XmlConfigManager::ServerConfigUrl(),
              "http://127.0.0.1:9/cfg/RouletteSettings/config_120.bytes");
    ::setenv("P38_ConfigBaseUrl", "", 1);
    EXPECT_EQ(XmlConfigManager::ServerConfigUrl(), "") << "offline";
    ::unsetenv("P38_ConfigBaseUrl");
}

}  // namespace
}  // namespace game
