// Device services: clocks from the process clock, the language from the locale, links opened
// without a shell, screen capture through the renderer, and the quit request.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "TempFolder.h"
#include "engine/app/App.h"
#include "engine/app/PlatformServices.h"
#include "engine/core/Clock.h"
#include "engine/core/Debugger.h"
#include "engine/device/AppQuit.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/NetworkReachability.h"
#include "engine/device/ScreenCapture.h"
#include "engine/device/SystemLanguage.h"
#include "engine/device/UrlOpener.h"
#include "engine/render/Renderer.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// The expected values are plain arithmetic because time comes from a virtual clock installed for
// the whole process, set to fixed values and then moved by exactly one second.
TEST(DeviceClock, FollowsTheProcessClockAndTheTickCounterWraps) {
    auto clock = std::make_shared<engine::VirtualClock>();
    engine::SetClock(clock);
    clock->SetUtcUnixMillis(1'700'000'000'000);
    clock->SetUtcOffsetMinutes(8 * 60);
    // This start lies 647 ticks below 2^31 - 1 = 2'147'483'647, so the one-second step below must
    // cross the limit. The sum 2'147'484'000 does not fit an int32_t and reads as 2'147'484'000 -
    // 4'294'967'296 = -2'147'483'296.
    clock->SetTickCount(2'147'483'000);
    EXPECT_EQ(engine::DeviceUtcNowMillis(), 1'700'000'000'000);
    EXPECT_EQ(engine::DeviceLocalNowMillis(), 1'700'000'000'000 + 8 * 3'600'000);
    EXPECT_EQ(engine::DeviceUtcOffsetMinutes(), 480);
    int32_t before = engine::DeviceTickCount();
    clock->Advance(1.0);
    int32_t after = engine::DeviceTickCount();
    EXPECT_LT(after, 0) << "the counter wraps past 2^31 - 1";
    // Subtracting the two signed values directly would give -4'294'966'296, out of range for
    // int32_t. The helper has to count modulo 2^32, which turns that into the 1000 ticks that
    // really passed.
    EXPECT_EQ(engine::TickDifference(after, before), 1000);
    EXPECT_EQ(engine::DeviceUtcNowMillis(), 1'700'000'001'000);
    // A zone behind UTC that is not a whole number of hours: 330 minutes are 19'800'000 ms, taken
    // off the UTC time. This catches code that handles only positive or full-hour offsets.
    clock->SetUtcOffsetMinutes(-330);
    EXPECT_EQ(engine::DeviceLocalNowMillis(), 1'700'000'001'000 - 330 * 60'000);
    // The installed clock outlives the test, so a real one goes back in. Otherwise later tests in
    // the same process would read the stopped time.
    engine::SetClock(std::make_shared<engine::RealClock>());
}

TEST(SystemLanguage, FromTheLocaleVariables) {
    // A usable locale loses its encoding after the dot and its modifier after the @, and the
    // underscore becomes a hyphen, so "de_DE.ISO-8859-1@euro" gives "de-DE". The modifier "latin"
    // is the exception: it becomes the script part of "sr-Latn-RS". "C", "POSIX", an empty string
    // and a malformed value fall back to "en", while a well-formed but unlisted language keeps its
    // tag and only its name is "Unknown".
    struct Case {
        const char* locale;
        const char* tag;
        const char* name;
    } cases[] = {
        {"zh_CN.UTF-8", "zh-CN", "ChineseSimplified"},
        {"zh_TW.UTF-8", "zh-TW", "ChineseTraditional"},
        {"zh_HK", "zh-HK", "ChineseTraditional"},
        {"en_US.UTF-8", "en-US", "English"},
        {"en", "en", "English"},
        {"de_DE.ISO-8859-1@euro", "de-DE", "German"},
        {"sr_RS@latin", "sr-Latn-RS", "SerboCroatian"},
        {"pt-BR", "pt-BR", "Portuguese"},
        {"C", "en", "English"},
        {"C.UTF-8", "en", "English"},
        {"POSIX", "en", "English"},
        {"", "en", "English"},
        {"tlh_XX", "tlh-XX", "Unknown"},
        {"../../etc", "en", "English"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::LanguageTagFromLocale(c.locale), c.tag) << c.locale;
        // The name is looked up from the tag just produced, not from the table's tag, so the two
        // functions are checked as the chain they form.
        EXPECT_EQ(engine::LanguageNameFromTag(engine::LanguageTagFromLocale(c.locale)), c.name)
            << c.locale;
    }
}

TEST(SystemLanguage, PrecedenceIsLcAllThenLcMessagesThenLang) {
    // In these rows nullptr means the variable is unset and "" means it is set but empty. The
    // second row shows that an empty LC_ALL is passed over like an unset one, so LC_MESSAGES
    // decides.
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* tag;
    } cases[] = {
        {"fr_FR.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8", "fr-FR"},
        {"", "de_DE.UTF-8", "ja_JP.UTF-8", "de-DE"},
        {nullptr, nullptr, "ja_JP.UTF-8", "ja-JP"},
        {nullptr, nullptr, nullptr, "en"},
    };
    // The order matches the first three fields of Case, since one index picks both the name and
    // its value below.
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[3];
    // Kept apart from the saved text because an unset variable and an empty one would both be
    // saved as "", and the restore must tell them apart.
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = getenv(names[i]);
        had[i] = v != nullptr;
        // Copied into a string at once: the pointer from getenv may stop being valid when the
        // setenv calls below change the environment.
        saved[i] = v ? v : "";
    }
    for (const auto& c : cases) {
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                setenv(names[i], values[i], 1);
            else
                unsetenv(names[i]);
        }
        EXPECT_EQ(engine::SystemLanguageTag(), c.tag);
    }
    // The environment is shared by the whole process, so each variable returns to its earlier
    // value or to being unset. The checks above are EXPECTs, which do not leave the test early, so
    // a mismatch still reaches this loop.
    for (int i = 0; i < 3; ++i) {
        if (had[i])
            setenv(names[i], saved[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

TEST(UrlOpener, RecordsOpenableLinksAndRefusesOthers) {
    // The scheme is compared without regard to case, and an accepted scheme is not enough: the
    // https link with a line break in it is refused. "--help" stands for text that a launched
    // program would take as an option instead of a link.
    struct Case {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.tarnwick.games.roulette.android", true},
        {"http://www.amazon.com/gp/mas/dl/android?p=x", true},
        {"mailto:support@example.com?subject=Roulette%20-%20Support&body=a%20b", true},
        {"market://details?id=x", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.com/\nsecond line", false},
        {"no scheme", false},
        {"", false},
    };
    engine::RecordingUrlOpener opener;
    engine::LogCapture log;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(engine::IsOpenableUrl(c.url), c.openable) << c.url;
        // Open must agree with IsOpenableUrl for the same text, so a caller can test a link first
        // and rely on the answer.
        EXPECT_EQ(opener.Open(c.url), c.openable) << c.url;
        if (c.openable) expected.push_back(c.url);
    }
    EXPECT_EQ(opener.Opened(), expected);
    // One error for each of the six refused rows. The count also shows that IsOpenableUrl, called
    // on the same links, logs nothing itself. A new refused row raises this number.
    EXPECT_EQ(log.ErrorCount(), 6);
}

TEST(UrlOpener, DesktopStartsXdgOpenWithTheLinkAsOneArgument) {
    p38test::TempFolder dir;
    // A stand-in xdg-open on PATH that writes its arguments, one per line.
    fs::path fake = dir / "xdg-open";
    // The script finds its own folder through $0 and writes the file "args" there. A link split
    // into two words would show up as two lines.
    std::ofstream(fake) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > "
                           "\"$(dirname \"$0\")/args\"\n";
    // The file needs its execute permission, or the search through PATH would not run it.
    fs::permissions(fake, fs::perms::owner_all);
    std::string savedPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (dir.Path().string() + ":" + savedPath).c_str(), 1);

    // The quote, the semicolons, ${IFS} and $(id) all mean something to a shell. If one ever
    // parsed this link, the text would be changed or the touch command would create the file
    // "pwned".
    const std::string url =
        "https://example.com/?q=';touch${IFS}" + (dir / "pwned").string() + ";'&x=$(id)";
    {
        engine::DesktopUrlOpener opener;
        EXPECT_TRUE(opener.Open(url));
        // The program runs on its own after Open returns, so the test has to watch for its output.
        // The error_code form of file_size reports a file that is not there yet without throwing,
        // and a size above the link's own length means the final newline has arrived too.
        auto written = [&] {
            std::error_code ec;
            auto size = fs::file_size(dir / "args", ec);
            return !ec && size > url.size();  // the link and its newline
        };
        // At most 500 waits of 10 ms, about 5 seconds. If the output never comes, the loop just
        // ends and the comparison below fails.
        for (int i = 0; i < 500 && !written(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    setenv("PATH", savedPath.c_str(), 1);
    std::ifstream in(dir / "args");
    std::string args((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(args, url + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
}

// Draws nothing and writes no file. Only SaveScreenshot matters: it notes the path it was given
// and answers with canSave, so a test can choose success or failure.
class FakeRenderer final : public engine::Renderer {
  public:
    bool canSave = true;
    std::vector<std::string> saved;

    int Width() const override { return 1280; }
    int Height() const override { return 720; }
    void BeginFrame(engine::Color) override {}
    void EndFrame() override {}
    void DrawImage(const engine::ImageDraw&) override {}
    void DrawRect(const engine::RectF&, engine::Color) override {}
    void DrawText(const engine::TextDraw&) override {}
    void SetClip(std::optional<engine::RectF>) override {}
    engine::SizeF ImageSize(const std::string&) override { return {}; }
    engine::SizeF MeasureText(const std::string&, const engine::TextStyle&, float) override {
        return {};
    }
    bool SaveScreenshot(const std::string& pngPath) override {
        // Noted before the answer is given, so a refused save is recorded as well.
        saved.push_back(pngPath);
        return canSave;
    }
};

// A service on this device answers without a network, so a machine with only loopback still
// posts its reports to a local service; anything else asks the system.
TEST(NetworkReachability, AServerOnThisDeviceNeedsNoNetwork) {
    struct Case {
        const char* url;
        bool local;
    } const cases[] = {
        {"http://127.0.0.1:8038/tracing/", true},
        {"http://127.5.6.7/", true},
        {"http://LOCALHOST:80/report/", true},
        {"https://user@localhost/x", true},
        {"http://[::1]:9000/quor", true},
        {"https://example.com/tracing/", false},
        {"https://127.0.0.1.example.com/", false},
        {"https://localhost.example.com:443/", false},
        {"http://example.com/?next=http://127.0.0.1/", false},
        {"http://10.0.0.1/", false},
        {"127.0.0.1", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::IsOnThisDevice(c.url), c.local) << c.url;
    EXPECT_TRUE(engine::NetworkReachable("http://127.0.0.1:1/"));
    engine::SetNetworkReachable(false);  // the tests' switch rules over everything
    EXPECT_FALSE(engine::NetworkReachable("http://127.0.0.1:1/"));
    // An empty optional removes the override. Left at false, it would make later tests in this
    // process see no network.
    engine::SetNetworkReachable(std::nullopt);
}

TEST(ScreenCapture, WritesThroughTheRendererIntoTheFolder) {
    p38test::TempFolder dir;
    FakeRenderer renderer;
    // The folder does not exist yet. Since the fake renderer writes nothing, the directory found
    // below can only have been made by the capture itself.
    engine::ScreenCapture capture(renderer, dir / "shots");
    EXPECT_EQ(capture.Capture("2026_12_22_screenshot.png"),
              dir / "shots" / "2026_12_22_screenshot.png");
    EXPECT_TRUE(fs::is_directory(dir / "shots"));
    // An absolute name is used as it is, not placed under the capture folder.
    EXPECT_EQ(capture.Capture((dir / "abs.png").string()), dir / "abs.png");
    ASSERT_EQ(renderer.saved.size(), 2u);

    renderer.canSave = false;
    engine::LogCapture log;
    // A renderer that refuses and an empty file name give the caller the same answer, an empty
    // path, with one logged error each.
    EXPECT_TRUE(capture.Capture("x.png").empty());
    EXPECT_TRUE(capture.Capture("").empty());
    EXPECT_EQ(log.ErrorCount(), 2);
}

TEST(AppQuit, RequestReachesTheInstalledHandler) {
    // The quit flag and the handler are shared by the process, so the test starts by clearing what
    // an earlier one may have left.
    engine::ResetQuitRequest();
    engine::SetQuitHandler(nullptr);
    // With no handler installed, the request must still be remembered and must not try to call
    // anything.
    engine::RequestQuit();
    EXPECT_TRUE(engine::QuitRequested());
    engine::ResetQuitRequest();
    int calls = 0;
    engine::SetQuitHandler([&] { ++calls; });
    engine::RequestQuit();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(engine::QuitRequested());
    // The handler holds a reference to the local variable calls, so it has to be removed before
    // the test returns.
    engine::SetQuitHandler(nullptr);
    engine::ResetQuitRequest();
}

TEST(PlatformServices, InstallOpensTheStoreAndShutdownFlushesIt) {
    p38test::TempFolder dir;
    ASSERT_TRUE(engine::InstallPlatformServices(dir.Path(), true));
    EXPECT_TRUE(engine::GetKeyValueStore().IsPersistent());
    // The cast checks which opener was really installed: with true as the second argument it is
    // the recording one, so no link leaves the test.
    EXPECT_NE(dynamic_cast<engine::RecordingUrlOpener*>(&engine::GetUrlOpener()), nullptr);
    // Nothing here asks for a save. The value has to reach the disk through the shutdown below.
    engine::GetKeyValueStore().SetString("GameData", "at quit");
    engine::ResetQuitRequest();
    engine::RequestQuit();
    // App must report the same request that was made through the free function.
    EXPECT_TRUE(engine::App::quitRequested());
    EXPECT_TRUE(engine::ShutdownPlatformServices());
    // A store can still be asked for after shutdown, but it is no longer the one backed by the
    // folder.
    EXPECT_FALSE(engine::GetKeyValueStore().IsPersistent());
    // A second store opened on the same folder reads what is on disk, so finding the value proves
    // that it was written and not just held in memory.
    EXPECT_EQ(engine::SqliteKeyValueStore::OpenInFolder(dir.Path())->GetString("GameData"),
              "at quit");
    engine::ResetQuitRequest();
    engine::SetUrlOpener(nullptr);
}

}  // namespace
