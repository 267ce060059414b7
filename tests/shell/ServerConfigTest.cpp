/*
 * Checks what a background download does to the current and the cached configuration when the
 * server's copy is good, broken or absent. Each case seeds the cache, puts an enciphered file (or
 * none) where a local service process serves it, and turns the engine's frame loop by hand until
 * no routine is left. The store is then reopened and the cache loaded again, so that what reached
 * the disk is judged apart from what sits in memory. The InitCoin value marks which copy won.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ShellDataFixture.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/net/WebClient.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/GameHelper.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/XmlConfigManager.h"
#include "platform/ServicesProcess.h"

namespace game {
namespace {

// The background download against the local configuration service.
class ServerConfigTest : public ShellDataTest {
  public:
    void SetUp() override {
        ShellDataTest::SetUp();
        // Skipping returns from here, but gtest still calls TearDown, which therefore has to cope
        // with a null manager_ and an empty previousRoot_. The base set-up comes first so that
        // there is a folder to remove.
        if (!std::getenv("P38_BUILD_DIR")) GTEST_SKIP() << "P38_BUILD_DIR is not set";
        engine::Routines::Clear();
        engine::Time::Reset();
        engine::Time::Start();
        assets_ = folder_ / "assets";
        std::filesystem::create_directories(assets_ / "Data");
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(assets_.string());
        // 5000 differs from the cached 777 and the served 8888, so a fall back to this packaged
        // copy would fail the InitCoin checks.
        WriteEnciphered(assets_ / "Data" / "config", WithInitCoin(5000));
        manager_ = XmlConfigManager::Instance();
        manager_->XmlConfig.reset();
    }
    void TearDown() override {
        ::unsetenv("P38_ConfigBaseUrl");
        engine::Routines::Clear();
        if (manager_) manager_->XmlConfig.reset();
        if (!previousRoot_.empty()) engine::Resources::SetRoot(previousRoot_);
        ShellDataTest::TearDown();
    }

    // The fixture must hold exactly this InitCoin text: otherwise find returns npos and replace
    // throws std::out_of_range.
    static std::string WithInitCoin(int coins) {
        std::string xml = FixtureConfigXml();
        const std::string from = "<InitCoin>5000</InitCoin>";
        return xml.replace(xml.find(from), from.size(),
                           "<InitCoin>" + std::to_string(coins) + "</InitCoin>");
    }
    static void WriteEnciphered(const std::filesystem::path& path, const std::string& xml) {
        engine::Bytes bytes =
            GameHelper::Encrypt(engine::ToBytes(xml), BuildSettings::Get("EncryptKey"));
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the method returns.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // Runs frames until the download has ended (at most 10 s of real time).
    void RunUntilFetched(const std::string& serverFile) {
        p38test::ServicesProcess services(folder_ / "requests.sqlite3",
                                          {"--config-file", serverFile});
        ::setenv("P38_ConfigBaseUrl", services.Url("/cdn/").c_str(), 1);
        manager_->InitStart();
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Sleeping gives the real service time to answer, while the virtual clock moves 1/30 s a
        // frame: ten real seconds allow about 2000 turns, some 67 virtual seconds.
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            clock_->Advance(1.0 / 30);
            engine::Time::BeginFrame();
            engine::GetWebClient().Poll();
            engine::Routines::Step();
        } while (engine::Routines::Count() > 0 && std::chrono::steady_clock::now() < until);
        EXPECT_EQ(engine::Routines::Count(), 0u) << "the download did not end";
    }

    std::filesystem::path assets_;
    std::string previousRoot_;
    XmlConfigManager* manager_ = nullptr;
};

TEST_F(ServerConfigTest, AValidServerCopyIsCurrentAtOnceAndCachedABrokenOneIsRefused) {
    struct Case {
        const char* name;
        std::string serverXml;  // empty: the service has no file (404)
        int32_t current;        // InitCoin of the current copy afterwards
        int32_t cached;         // InitCoin the next launch starts with
    } cases[] = {
        {"a valid copy", WithInitCoin(8888), 8888, 8888},
        {"a copy that parses but is broken", "<XmlConfig><InitCoin>1</InitCoin></XmlConfig>", 777,
         777},
        {"no copy on the server", "", 777, 777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().DeleteAll();
        ASSERT_TRUE(XmlConfigManager::SaveCache(WithInitCoin(777)));
        manager_->XmlConfig.reset();
        const auto serverFile = folder_ / "server-config.bytes";
        std::filesystem::remove(serverFile);
        if (!c.serverXml.empty()) WriteEnciphered(serverFile, c.serverXml);
        engine::LogCapture capture;
        RunUntilFetched(serverFile.string());
        EXPECT_EQ(manager_->XmlConfig->InitCoin, c.current);
        // An error is expected just when a file came and was refused: the second case (777, with a
        // body), but not the first (8888) or the third (no body).
        EXPECT_EQ(capture.ContainsError("Decrypt Error"), c.current == 777 && !c.serverXml.empty());
        // Reopening the file and dropping the copy in memory leaves only the stored cache to load
        // from.
        OpenStore();
        manager_->XmlConfig.reset();
        ASSERT_TRUE(manager_->LoadCacheConfig());
        EXPECT_EQ(manager_->XmlConfig->InitCoin, c.cached);
    }
}

}  // namespace
}  // namespace game
