/*
 * Checks when the waits of a coroutine resume, how routines nest and what ends them. A started
 * routine runs at once up to its first wait; the tests then step frames by hand and read what it
 * wrote through raw pointers to their locals, which must therefore outlive its last resume. A
 * routine started through a component stops with that component, while Routines::Start takes one
 * without an owner.
 */
#include "EngineFixture.h"
#include "TestComponents.h"

#include "engine/core/Debugger.h"
#include "engine/core/SceneManager.h"

#include <functional>
#include <stdexcept>

#include <ostream>
#include <string>

namespace {

using engine::Node;
using engine::Routine;

// The awaiter is made inside the routine, not when the case table is built. Taking the function by
// value keeps a copy in the coroutine while it is suspended.
Routine WaitThenSet(std::function<engine::WaitAwaiter()> wait, bool* done) {
    co_await wait();
    *done = true;
}

struct WaitCase {
    const char* label;
    std::function<engine::WaitAwaiter()> wait;
    float timeScale;
    int framesBeforeDone;  // at 30 frames per second; -1: never within 300 frames
};

// Names the case in test listings.
void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.label;
}

class RoutineWaits : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeWhenTheirTimeHasPassed) {
    const WaitCase& c = GetParam();
    auto* owner = Node::Create("owner")->AddComponent<testcomp::Probe>();
    engine::Time::timeScale = c.timeScale;
    bool done = false;
    owner->StartRoutine(WaitThenSet(c.wait, &done));
    EXPECT_FALSE(done) << c.label << ": a wait never ends in the frame it starts";
    int frames = 0;
    // The cap of 300 frames is 10 seconds at 30 frames per second. A case of -1 uses up all of
    // them and leaves done false, so the test still ends.
    while (!done && frames < 300) {
        Frame();
        ++frames;
    }
    if (c.framesBeforeDone < 0) {
        EXPECT_FALSE(done) << c.label;
    } else {
        EXPECT_EQ(frames, c.framesBeforeDone) << c.label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RoutineWaits,
    ::testing::Values(
        WaitCase{"game time, scale 1", [] { return engine::WaitSeconds(1.0); }, 1, 30},
        WaitCase{"game time, scale 0.5", [] { return engine::WaitSeconds(1.0); }, 0.5f, 60},
        WaitCase{"game time stands still at scale 0", [] { return engine::WaitSeconds(1.0); }, 0,
                 -1},
        WaitCase{"real time at scale 0", [] { return engine::WaitRealSeconds(1.0); }, 0, 30},
        WaitCase{"real time at scale 1", [] { return engine::WaitRealSeconds(0.5); }, 1, 15},
        WaitCase{"next frame", [] { return engine::NextFrame(); }, 0, 1},
        WaitCase{"zero seconds is the next frame", [] { return engine::WaitSeconds(0); }, 1, 1}));

Routine CountFrames(int* counter, bool* stop) {
    while (!*stop) {
        ++*counter;
        co_await engine::NextFrame();
    }
}

TEST_F(EngineTest, RoutinesStopWithTheirOwner) {
    Node* n = Node::Create("n");
    auto* owner = n->AddComponent<testcomp::Probe>();
    int counter = 0;
    bool stop = false;
    owner->StartRoutine(CountFrames(&counter, &stop));
    Frames(3);
    // The start itself counts 1 before the first wait, and three frames add 3.
    EXPECT_EQ(counter, 4);
    n->SetActive(false);  // hiding the node stops its routines
    Frames(3);
    EXPECT_EQ(counter, 4);
    n->SetActive(true);
    // Showing the node again does not revive the stopped routine: the counter goes from 4 to 5
    // through this new start alone.
    owner->StartRoutine(CountFrames(&counter, &stop));
    EXPECT_EQ(counter, 5);
    // With inFrame set, Destroy acts as if called in mid-frame, and FlushDestroyed completes it.
    // stop is still false, so the routine can end here only through its owner.
    engine::World::inFrame = true;
    engine::Destroy(n);
    engine::World::inFrame = false;
    engine::World::FlushDestroyed();
    Frames(2);
    EXPECT_EQ(counter, 5);
    EXPECT_EQ(engine::Routines::Count(), 0u);
}

Routine Inner(int* step) {
    *step = 1;
    co_await engine::WaitSeconds(0.1);
    *step = 2;
    throw std::runtime_error("inner failed");
}

Routine Outer(int* step, bool* caught, bool* flag) {
    try {
        // What Inner throws after its wait comes out of this co_await, so an ordinary catch takes
        // it and Outer goes on.
        co_await Inner(step);
    } catch (const std::runtime_error&) {
        *caught = true;
    }
    co_await engine::WaitUntil([flag] { return *flag; });
    *step = 3;
}

TEST_F(EngineTest, AwaitedRoutinesRunToTheirEndAndPassExceptionsUp) {
    auto* owner = Node::Create("n")->AddComponent<testcomp::Probe>();
    int step = 0;
    bool caught = false, flag = false;
    owner->StartRoutine(Outer(&step, &caught, &flag));
    EXPECT_EQ(step, 1);
    // 0.1 seconds are 3 frames at 30 per second; the fourth leaves room for rounding in the summed
    // time.
    Frames(4);
    EXPECT_EQ(step, 2);
    EXPECT_TRUE(caught);
    Frames(2);
    EXPECT_EQ(step, 2);
    flag = true;
    Frame();
    EXPECT_EQ(step, 3);
}

// From 'a' with depth 3 the calls nest a, b, c, d. The one at depth 0 appends first and its
// callers follow as they resume, which gives "dcba".
Routine Appends(std::string* trace, char c, int depth, bool wait) {
    if (depth > 0) co_await Appends(trace, c + 1, depth - 1, wait);
    if (wait && depth == 0) co_await engine::NextFrame();
    *trace += c;
}

TEST_F(EngineTest, AwaitedRoutinesHandBackInnermostFirst) {
    // Children that end without waiting hand back within the start; a waiting grandchild
    // holds the whole chain until the next frame.
    for (bool wait : {false, true}) {
        std::string trace;
        engine::Routines::Start(Appends(&trace, 'a', 3, wait));
        EXPECT_EQ(trace, wait ? "" : "dcba") << "wait " << wait;
        Frame();
        EXPECT_EQ(trace, "dcba") << "wait " << wait;
        EXPECT_EQ(engine::Routines::Count(), 0u);
    }
}

Routine Fails() {
    // The wait moves the throw into a later frame, so it escapes while frames run and not out of
    // StartRoutine.
    co_await engine::NextFrame();
    throw std::runtime_error("routine broke");
}

TEST_F(EngineTest, AnEscapingExceptionEndsTheRoutineAndIsLoggedWithItsOwner) {
    auto* owner = Node::Create("holder")->AddComponent<testcomp::Probe>();
    engine::LogCapture log;
    owner->StartRoutine(Fails());
    Frames(2);
    EXPECT_TRUE(log.ContainsError("Probe on 'holder'"));
    EXPECT_TRUE(log.ContainsError("routine broke"));
    EXPECT_EQ(engine::Routines::Count(), 0u);
}

Routine LoadAndMark(bool* loaded, bool* ok) {
    auto op = engine::SceneManager::LoadAsync("Next");
    co_await op;
    *ok = op.succeeded();
    *loaded = true;
}

TEST_F(EngineTest, ARoutineCanAwaitASceneLoad) {
    WriteAsset("Scenes/Next.json",
               R"({"roots": [{"name": "Canvas", "children": [{"name": "next"}]}]})");
    Node* keeper = Node::Create("keeper");
    // The load replaces the current scene. Without this the owner would go with it, and its
    // routine would stop before setting the flags.
    keeper->DontDestroyOnLoad();
    auto* owner = keeper->AddComponent<testcomp::Probe>();
    bool loaded = false, ok = false;
    owner->StartRoutine(LoadAndMark(&loaded, &ok));
    Frame();
    EXPECT_NE(engine::World::Find("Canvas/next"), nullptr);
    Frame();
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(ok);
}

}  // namespace
