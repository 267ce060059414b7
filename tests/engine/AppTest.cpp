/*
 * Checks the application loop, the command-line parser and the log file. The loop tests build
 * nodes in the fixture's fresh world, queue input or change state, then step whole frames and look
 * at what reached listeners, components and tweens. The parser is run over a table of argument
 * lists and needs no world. The log test works on real files in a temporary folder of its own,
 * which it deletes at the end.
 */
#include "EngineFixture.h"
#include "TestComponents.h"

#include "engine/app/App.h"
#include "engine/app/AppOptions.h"
#include "engine/core/Debugger.h"

#include <filesystem>
#include <fstream>
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::App;
using engine::Node;
using testcomp::Probe;

class AppTest : public EngineTest {
  protected:
    // Goes through App::RunFrame, so frame hooks and queued keys take part, which the fixture's
    // Frame leaves out. The clock moves first, so the frame sees 1/30 s gone by.
    void Step() {
        clock_->Advance(1.0 / 30);
        App::RunFrame(false);
    }
};

TEST_F(AppTest, FrameHooksBackKeyAndPauseReachTheGame) {
    // The journal is static and outlives a test, so entries left by earlier probes would break the
    // exact comparison below.
    Probe::journal.clear();
    Node::Create("svc")->AddComponent<Probe>()->label = "svc";
    int hookRuns = 0, backs = 0;
    const int hook = App::AddFrameHook([&] { ++hookRuns; });
    const int back = App::AddBackKeyListener([&] { ++backs; });
    Step();
    engine::Input::QueueKeyDown(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(backs, 1);
    Step();
    EXPECT_EQ(backs, 1);  // a key press is one frame's event
    EXPECT_EQ(hookRuns, 3);
    App::SetPaused(true);
    App::SetPaused(true);  // already paused: nothing more
    App::SetPaused(false);
    // Both callbacks capture locals by reference; left registered, they would be called in later
    // tests' frames after those locals are gone.
    App::RemoveFrameHook(hook);
    App::RemoveBackKeyListener(back);
    Step();
    EXPECT_EQ(hookRuns, 3);
    // Awake and OnEnable run inside AddComponent, before the label is set, hence "probe"; Start
    // waits for the first frame and carries "svc".
    const std::vector<std::string> expected{"probe.Awake", "probe.OnEnable", "svc.Start",
                                            "svc.Pause", "svc.Resume"};
    EXPECT_EQ(Probe::journal, expected);
}

TEST_F(AppTest, DestroyingANodeKillsItsTweens) {
    Node* n = Node::Create("n");
    float x = 0;
    // The tween lasts 1 s and one step covers 1/30 s, so it cannot have ended by itself when the
    // last check runs.
    engine::To<float>([&] { return x; }, [&](const float& v) { x = v; }, 100.f, 1.f).SetTarget(n);
    Step();
    EXPECT_TRUE(engine::TweenManager::Instance().IsTweening(n));
    engine::Destroy(n);
    engine::World::FlushDestroyed();
    EXPECT_FALSE(engine::TweenManager::Instance().IsTweening(n));
}

// When ok is false the other expectations are not read; those rows just hold zeros.
struct OptionCase {
    std::vector<std::string> args;
    bool ok;
    bool headless;
    int w, h;
};

TEST(AppOptions, ParseTheCommandLine) {
    const OptionCase cases[] = {
        {{}, true, false, 1280, 720},
        {{"--headless"}, true, true, 1280, 720},
        {{"--script", "s.txt"}, true, true, 1280, 720},  // a script always runs headless
        {{"--headless", "--size", "960x540", "--data-dir", "/tmp/x", "--scene", "Demo"},
         true,
         true,
         960,
         540},
        {{"--size", "960"}, false, false, 0, 0},
        {{"--size", "0x0"}, false, false, 0, 0},
        {{"--data-dir"}, false, false, 0, 0},
        {{"--data-dir", ""}, false, false, 0, 0},  // would be the current folder
        {{"--script", ""}, false, false, 0, 0},
        {{"--help"}, true, false, 1280, 720},
        {{"--fullscreen"}, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto o = engine::AppOptions::Parse(c.args, error);
        ASSERT_EQ(o.has_value(), c.ok) << error;
        if (!o) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(o->headless, c.headless);
        EXPECT_EQ(o->width, c.w);
        EXPECT_EQ(o->height, c.h);
    }
}

}  // namespace

namespace {

TEST(DebuggerLog, LinesGoToTheFileAndABigOldLogIsSetAside) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("p38-log-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "pocket38.log").string();
    // 5u << 20 is 5,242,880 bytes. The temporary stream closes at the end of the statement, so the
    // whole size is on disk before the logger opens the path.
    std::ofstream(path) << std::string(5u << 20, 'x');  // an old, big log
    ASSERT_TRUE(engine::Debugger::SetLogFile(path));
    engine::Debugger::Error("### SaveData failed: {0} ({1})", "disk full", 28);
    engine::Debugger::SetLogFile("");
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    EXPECT_NE(line.find("E ### SaveData failed: disk full (28)"), std::string::npos) << line;
    // The bound is 2,621,440 bytes, half the old log, which the one short new line could never
    // reach.
    EXPECT_GT(std::filesystem::file_size(path + ".1"), 5u << 19);

    // A link in the log's place is not followed: its target is never written.
    std::filesystem::remove(path);
    std::ofstream(dir / "target.txt") << "kept";
    std::filesystem::create_symlink(dir / "target.txt", path);
    engine::Debugger::SetStderr(false);
    EXPECT_FALSE(engine::Debugger::SetLogFile(path));
    engine::Debugger::SetStderr(true);
    engine::Debugger::Log("a line");
    std::ifstream target(dir / "target.txt");
    std::getline(target, line);
    EXPECT_EQ(line, "kept");
    std::filesystem::remove_all(dir);
}

}  // namespace
