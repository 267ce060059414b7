/*
 * Checks what the game learns about its device and package, and which links it builds from that.
 * Queries go through PackageManager to a bridge; without an Android one they give fixed fallbacks,
 * and with the scripted one they reach a plug-in object that is set up once with the current
 * activity. Some answers are kept in static state and others are asked for each time, so the
 * fixture clears that state whenever it changes the bridge. The last tests follow the same facts
 * into store and mail links, caught by a recording opener.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Debugger.h"
#include "engine/device/PackageBridge.h"
#include "engine/device/UrlOpener.h"
#include "game/shell/AndroidPackageManager.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/GameHelper.h"
#include "game/shell/PackageManager.h"

namespace game {
namespace {

// An Android side whose answers and failures the test sets.
class ScriptedBridge : public engine::PackageBridge {
  public:
    // The defaults describe a working device; a test turns off one part to make set-up fail at
    // that step.
    bool android = true;
    bool hasActivity = true;
    // Fails set-up one step later than a missing activity does: at the plug-in's class.
    bool instanceThrows = false;
    // Replies by method name. A name left out acts as a method the plug-in lacks, which differs
    // from an empty reply.
    std::map<std::string, std::string> answers;
    // Calls per method, by which a test tells a kept answer from a repeated question.
    std::map<std::string, int> asked;
    int setContextCalls = 0;

    bool IsAndroid() const override { return android; }
    // Handle 0 means there is no activity. The 7 here and the 42 of the plug-in differ, so a
    // mixed-up target and argument would fail the checks below.
    engine::BridgeObject CurrentActivity() override { return {hasActivity ? 7 : 0}; }
    engine::BridgeObject CallStaticObject(std::string_view cls, std::string_view method) override {
        if (instanceThrows)
            throw engine::PackageBridgeError("ClassNotFoundException: " + std::string(cls));
        EXPECT_EQ(cls, AndroidPackageManager::PluginClass);
        EXPECT_EQ(method, "instance");
        return {42};
    }
    void CallVoid(engine::BridgeObject target, std::string_view method,
                  engine::BridgeObject arg) override {
        EXPECT_EQ(target.handle, 42);
        EXPECT_EQ(method, "setContext");
        EXPECT_EQ(arg.handle, 7);
        ++setContextCalls;
    }
    std::string CallString(engine::BridgeObject target, std::string_view method) override {
        EXPECT_EQ(target.handle, 42);
        // Counted before the reply is looked up, so calls that end in an exception count as well.
        ++asked[std::string(method)];
        auto it = answers.find(std::string(method));
        if (it == answers.end())
            throw engine::PackageBridgeError("NoSuchMethodError: " + std::string(method));
        return it->second;
    }
    std::string OperatingSystem() const override { return "Android OS 14"; }
};

// The state behind the queries is static and would outlast a test, so it is reset both before and
// after each one.
class PackageManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { Install(nullptr); }
    void TearDown() override { Install(nullptr); }
    // A null bridge brings back the default one. Both resets are needed: one drops the plug-in set
    // up through the old bridge, the other the facts already kept.
    void Install(std::shared_ptr<engine::PackageBridge> bridge) {
        engine::SetPackageBridge(std::move(bridge));
        AndroidPackageManager::Reset();
        PackageManager::ResetCache();
    }
};

TEST_F(PackageManagerTest, DesktopAnswersTheFixedFallbacks) {
    engine::LogCapture log;
    struct Case {
        std::string (*query)();
        const char* fallback;
    } cases[] = {
        {PackageManager::GetPackageName, "Unknown"},
        {PackageManager::GetAppVersion, "1.0.0.0"},
        {PackageManager::GetOSVersion, "1.0"},
        {PackageManager::GetAndroidOSModel, "1"},
        {PackageManager::GetAndroidOSVersion, "1.0.0.0"},
        {PackageManager::GetCountry, "1"},
        {PackageManager::GetDeviceSoftwareVersion, "1.0.0.0"},
        {PackageManager::GetInstallReferrer, "Unknown"},
        {PackageManager::GetLanguage, "en-UN"},
        {PackageManager::GetRegion, "UN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.query(), c.fallback);
    EXPECT_EQ(log.ErrorCount(), 0) << "off Android is not an error";
    // The link is built from the package name, so the fallback "Unknown" shows up in it.
    EXPECT_EQ(PackageManager::RateUsUri(), "market://details?id=Unknown");
    EXPECT_FALSE(engine::GetPackageBridge().OperatingSystem().empty());
}

TEST_F(PackageManagerTest, PluginAnswersAndTheThreeCachedFacts) {
    auto bridge = std::make_shared<ScriptedBridge>();
    bridge->answers = {{"packageName", "com.pocket38.roulette"},
                       {"appVersion", "2.3.1"},
                       {"osVersion", "14"},
                       {"getCountry", "DE"}};
    Install(bridge);
    // Three rounds separate the two kinds of fact: a kept one is asked for once, the country three
    // times.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PackageManager::GetPackageName(), "com.pocket38.roulette");
        EXPECT_EQ(PackageManager::GetAppVersion(), "2.3.1");
        EXPECT_EQ(PackageManager::GetOSVersion(), "14");
        EXPECT_EQ(PackageManager::GetCountry(), "DE");
    }
    EXPECT_EQ(bridge->asked["packageName"], 1);
    EXPECT_EQ(bridge->asked["appVersion"], 1);
    EXPECT_EQ(bridge->asked["getCountry"], 3) << "the country is asked every time";
    EXPECT_EQ(bridge->setContextCalls, 1) << "the plug-in is set up once";
    EXPECT_EQ(PackageManager::RateUsUri(), "market://details?id=com.pocket38.roulette");

    // A method the plug-in lacks gives its fallback and an error line, no exception.
    engine::LogCapture log;
    // This method has no scripted reply, so the bridge throws and the query has to turn that into
    // its fallback.
    EXPECT_EQ(PackageManager::GetInstallReferrer(), "Unknown");
    EXPECT_TRUE(log.ContainsError("NoSuchMethodError"));
}

// An empty name is returned as it is, not replaced by "Unknown", but it does not count as kept.
TEST_F(PackageManagerTest, EmptyPackageNameIsAskedAgain) {
    auto bridge = std::make_shared<ScriptedBridge>();
    bridge->answers = {{"packageName", ""}};
    Install(bridge);
    EXPECT_EQ(PackageManager::GetPackageName(), "");
    // Changes the reply in the installed bridge without calling Install(), which would clear the
    // cache under test.
    bridge->answers["packageName"] = "com.pocket38.roulette";
    EXPECT_EQ(PackageManager::GetPackageName(), "com.pocket38.roulette");
    EXPECT_EQ(bridge->asked["packageName"], 2);
}

// Set-up fails at the activity, then at the plug-in's class, and then succeeds, all on one bridge
// and without a reset in between.
TEST_F(PackageManagerTest, FailedSetUpIsLoggedAndRetried) {
    auto bridge = std::make_shared<ScriptedBridge>();
    bridge->answers = {{"getCountry", "BR"}};
    bridge->hasActivity = false;
    Install(bridge);
    {
        engine::LogCapture log;
        // The country is never kept, so this fallback leaves no trace and the last query can still
        // return "BR".
        EXPECT_EQ(PackageManager::GetCountry(), "1");
        EXPECT_TRUE(log.ContainsError("Current activity not found."));
    }
    bridge->hasActivity = true;
    bridge->instanceThrows = true;
    {
        engine::LogCapture log;
        EXPECT_EQ(PackageManager::GetAppVersion(), "1.0.0.0");
        EXPECT_TRUE(log.ContainsError("ClassNotFoundException"));
    }
    // The fallback of a kept fact is kept too; the next query reaches the plug-in.
    bridge->instanceThrows = false;
    bridge->answers["appVersion"] = "2.3.1";
    EXPECT_EQ(PackageManager::GetAppVersion(), "1.0.0.0");
    // The version above came from the cache, so this is the first query to try set-up again after
    // the failures.
    EXPECT_EQ(PackageManager::GetCountry(), "BR");
}

TEST_F(PackageManagerTest, LinksAndPhoneInfo) {
    // Subject and body must arrive already escaped: "%20" goes in unchanged and does not become
    // "%2520".
    EXPECT_EQ(
        PackageManager::ContactUsUri("help@pocket38.example", "Roulette%20-%20Support", "a%20b"),
        "mailto:help@pocket38.example?subject=Roulette%20-%20Support&body=a%20b");
    engine::LogCapture log;
    EXPECT_EQ(PackageManager::GetPhoneInfo(), "");
    EXPECT_TRUE(log.Contains("PackageManager.GetPhoneInfo() is not implement."));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(PackageManagerTest, StorePagesAndTheSupportMailOpenThroughTheUrlOpener) {
    engine::SetUrlOpener(std::make_unique<engine::RecordingUrlOpener>());
    // The cast throws if another kind of opener is installed. The list belongs to the opener, so
    // it may be read only until the opener is replaced at the end.
    auto& opened = dynamic_cast<engine::RecordingUrlOpener&>(engine::GetUrlOpener()).Opened();
    PackageManager::RateUs("");
    GameHelper::Feedback();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "market://details?id=Unknown");
    const std::string mail = opened[1];
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(mail.rfind("mailto:" + BuildSettings::Get("SupportMail") +
                             "?subject=Roulette%20-%20Support&body=",
                         0),
              0u)
        << mail;
    EXPECT_NE(mail.find("Version%3A%20%3A%201.0.0.0%20"), std::string::npos) << mail;
    // The region in the mail is "1", the fallback of GetCountry, and not the "UN" of GetRegion.
    EXPECT_NE(mail.find("Region%3A%20%3A%201%20"), std::string::npos) << mail;
    // "Linux" comes from the default bridge's operating system, so this expectation holds only
    // where the tests run on Linux.
    EXPECT_NE(mail.find("Phone%3A%20%3A%20Linux-1-1.0.0.0--"), std::string::npos)
        << "no record yet: an empty user id\n"
        << mail;
    engine::SetUrlOpener(nullptr);

    ::setenv("P38_AmazonStoreUrl", "https://www.amazon.com/", 1);
    // The setting is taken from the environment at the call, and its own trailing slash is the one
    // before "gp".
    EXPECT_EQ(PackageManager::AmazonStorePageUri(),
              "https://www.amazon.com/gp/mas/dl/android?p=Unknown");
    ::unsetenv("P38_AmazonStoreUrl");
}

}  // namespace
}  // namespace game
