/*
 * Drives the tween engine by hand: a test builds tweens or sequences on local variables, steps the
 * shared TweenManager by fixed amounts of time, then compares values, callback logs and active
 * counts with numbers worked out from those steps. No real clock is involved, so results depend
 * only on the step sizes passed in. Ease curves and name lookup are checked first without the
 * manager. The manager is one instance for the whole process, so state carries over from test to
 * test unless it is cleared, and the tweens hold references to locals of the test that made them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::TimeBase;
using engine::TweenManager;

// Fixture for the tests that need the manager; the plain Ease tests above no tween state and so
// use TEST instead of TEST_F.
class Tweens : public ::testing::Test {
  protected:
    // Starts from an empty manager, because several tests compare ActiveCount with an exact
    // number.
    void SetUp() override { TweenManager::Instance().KillAll(); }
    // Runs after the test body has returned, when the floats its tweens write to are already gone.
    // Leftover tweens, such as a half-finished one, must be dropped before anything steps the
    // manager again.
    void TearDown() override { TweenManager::Instance().KillAll(); }

    // Steps the manager `frames` times by `dt` game and real seconds.
    static void Run(int frames, float dt = 1.f / 30) {
        // Many small steps rather than one large one, so that delays, loop ends and callbacks are
        // met frame by frame as in a game.
        for (int i = 0; i < frames; ++i)
            TweenManager::Instance().Step(dt, dt);
    }

    // Both lambdas capture the caller's float by reference, so it has to outlive the tween. The
    // getter is what lets the tween fetch its start value later than the moment it is created.
    engine::Tween Move(float& value, float end, float duration) {
        return engine::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end,
                                 duration);
    }
};

// Kept by hand: a curve added to Ease is covered by the tests that loop over this list only once
// it is added here too.
constexpr Ease kAllEases[] = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,     Ease::InOutSine,  Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,     Ease::OutCubic,   Ease::InOutCubic,
    Ease::InQuart,   Ease::OutQuart,  Ease::InOutQuart,  Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,
    Ease::OutBack,   Ease::InOutBack, Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic,
    Ease::InBounce,  Ease::OutBounce, Ease::InOutBounce,
};

// Compares single points of the curves with values worked out from their formulas. InOutQuad at
// 0.25 is 2 * 0.25 * 0.25 = 0.125, and at 0.75 it mirrors that as 1 - 0.125 = 0.875.
TEST(Ease, CurvesHaveTheirKnownShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
        // Rows that leave this out are evaluated with the engine's default overshoot.
        float overshoot = engine::kDefaultOvershoot;
    };
    // The Back rows go outside 0 to 1 on purpose: InBack dips below the start and OutBack passes
    // the end by the same 0.0876975. OutBounce at 1 / 2.75 is its first touch of the end value,
    // 7.5625 / (2.75 * 2.75) = 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1 / 2.75f, 1.f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        // A Back ease with its own overshoot; none at all makes OutBack a plain OutCubic.
        {Ease::InOutBack, 0.25f, -0.0804688f, 1.5f},
        {Ease::OutBack, 0.5f, 0.875f, 0},
    };
    for (const auto& c : cases) {
        // The tolerance covers the rounding of the table, where 0.29289 stands for 1 - cos(45°).
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t, c.overshoot), c.expected, 1e-4f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

// Uses exact comparison, since a tween's last value depends on it. A bare InExpo formula, 2^(10 *
// (t - 1)), would give about 0.001 at 0, so the ends need handling of their own. Times outside the
// range clamp: -2 counts as 0 and 3 as 1.
TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : kAllEases) {
        EXPECT_EQ(engine::Evaluate(ease, 0), 0.f) << static_cast<int>(ease);
        EXPECT_EQ(engine::Evaluate(ease, 1), 1.f) << static_cast<int>(ease);
        EXPECT_EQ(engine::Evaluate(ease, -2), 0.f) << static_cast<int>(ease);
        EXPECT_EQ(engine::Evaluate(ease, 3), 1.f) << static_cast<int>(ease);
    }
}

// A lower-case first letter and an underscore between words are both accepted. An unknown name
// gives an empty optional rather than some default, so the caller can tell it from a real one.
TEST(Ease, NamesFromLayouts) {
    EXPECT_EQ(engine::EaseFromName("OutBack"), Ease::OutBack);
    EXPECT_EQ(engine::EaseFromName("inOutSine"), Ease::InOutSine);
    EXPECT_EQ(engine::EaseFromName("out_bounce"), Ease::OutBounce);
    EXPECT_FALSE(engine::EaseFromName("Wobbly").has_value());
    EXPECT_EQ(engine::LoopTypeFromName("Yoyo"), LoopType::Yoyo);
    EXPECT_EQ(engine::LoopTypeFromName("incremental"), LoopType::Incremental);
    EXPECT_FALSE(engine::LoopTypeFromName("Bounce").has_value());
}

// The end must be the given 0.7f itself, as start + (end - start) can differ from it in the last
// bit. The 20 steps cover about 0.67 s for a 0.3 s tween, so the later ones would expose a second
// completion. Each tween must also be finished before its value goes out of scope at the end of
// the loop body.
TEST_F(Tweens, EveryEaseLandsExactlyOnTheEndValueAndCompletesOnce) {
    for (Ease ease : kAllEases) {
        float value = 0.1f;
        int completions = 0;
        Move(value, 0.7f, 0.3f).SetEase(ease).OnComplete([&] { ++completions; });
        Run(20, 0.1f / 3);  // uneven float steps, overshooting the end
        EXPECT_EQ(value, 0.7f) << static_cast<int>(ease);
        EXPECT_EQ(completions, 1) << static_cast<int>(ease);
    }
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

// Completion follows the clock and not the order of creation: c ends at 0.3 s, a at 0.5 s, and b,
// which waits 0.5 s and then runs 0.2 s, at 0.7 s. OnStart fires when the delay is over, not when
// the tween is made.
TEST_F(Tweens, DelayAndCompletionOrder) {
    std::vector<std::string> events;
    float a = 0, b = 0, c = 0;
    Move(a, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { events.push_back("a"); });
    Move(b, 1, 0.2f).SetDelay(0.5f).OnStart([&] { events.push_back("b start"); }).OnComplete([&] {
        events.push_back("b");
    });
    Move(c, 1, 0.3f).OnComplete([&] { events.push_back("c"); });
    Run(5, 0.1f);
    // Near rather than equal, because five additions of 0.1f need not sum to exactly 0.5.
    EXPECT_NEAR(a, 1.f, 1e-6f);
    EXPECT_NEAR(b, 0.f, 1e-6f);  // only just out of its delay
    Run(3, 0.1f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(events, (std::vector<std::string>{"c", "a", "b start", "b"}));
}

TEST_F(Tweens, StartValueIsReadWhenTheDelayEnds) {
    float value = 0;
    Move(value, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(1, 0.25f);
    value = 6;      // something else moves it during the delay
    Run(1, 0.25f);  // the delay ends: the tween starts from 6
    Run(2, 0.25f);
    // Halfway from 6 to 10 is 8. A start value read at creation, 0, would have given 5.
    EXPECT_NEAR(value, 8.f, 1e-5f);
}

// A loop boundary belongs to the next loop, except for the last one, where the tween stays on its
// final value. That is why two Restart loops read 0 at 0.5 s but 10 at 1 s. Incremental starts
// each loop where the previous one ended, going 0, 10, 20, 30.
TEST_F(Tweens, LoopsRestartAndYoyo) {
    struct Case {
        int loops;
        LoopType type;
        // Value after each 0.25 s step of a 0.5 s tween 0 → 10; a restarting loop is back at
        // its start on the boundary, a yoyo at its turning point.
        std::vector<float> expected;
        // Counts the end of the last loop as well, so a finished tween has as many as its loops. A
        // count of -1 never completes but still reports each loop.
        int stepCompletions;
        bool completes;
    };
    const Case cases[] = {
        {2, LoopType::Restart, {5, 0, 5, 10, 10}, 2, true},
        {2, LoopType::Yoyo, {5, 10, 5, 0, 0}, 2, true},
        {3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 10}, 3, true},
        {-1, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 5, 0}, 4, false},
        {-1, LoopType::Restart, {5, 0, 5, 0, 5}, 2, false},
        {3, LoopType::Incremental, {5, 10, 15, 20, 25, 30, 30}, 3, true},
    };
    for (const auto& c : cases) {
        // The endless cases would otherwise keep writing to the value of an earlier pass of this
        // loop, which no longer exists.
        TweenManager::Instance().KillAll();
        float value = 0;
        int steps = 0;
        bool completed = false;
        Move(value, 10, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { completed = true; });
        // The length of the expected list sets how long the case runs; the extra entry at the end
        // checks that a finished tween holds its value.
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Run(1, 0.25f);
            EXPECT_NEAR(value, c.expected[i], 1e-4f)
                << "loops " << c.loops << " type " << static_cast<int>(c.type) << " step " << i;
        }
        EXPECT_EQ(steps, c.stepCompletions) << "loops " << c.loops;
        EXPECT_EQ(completed, c.completes) << "loops " << c.loops;
    }
}

// The tween of a starts at 7 once its delay is over, so its end is 7 + 10 = 17. Both restarting
// loops run from 7 to 17; the offset is not added a second time.
TEST_F(Tweens, RelativeEndsAreOffsetsFromTheStart) {
    float a = 5;
    engine::PointF p{1, 2};
    Move(a, 10, 1).SetRelative().SetLoops(2).SetDelay(0.5f);
    engine::To<engine::PointF>([&] { return p; }, [&](const engine::PointF& v) { p = v; }, {0, 0},
                               1)
        .SetRelative();  // no sum for PointF: the end stays as given
    Run(1, 0.25f);
    a = 7;  // the offset counts from where the tween starts, after its delay
    Run(12, 0.25f);
    EXPECT_EQ(a, 17.f);  // both loops end on the same end
    // If the offset had been applied, adding {0, 0} would have left x at 1.
    EXPECT_EQ(p.x, 0.f);
}

// Step takes game time first and real time second. The first ten steps give 0 s of game time and
// 0.5 s of real time; the next ten bring both tweens to 1 s.
TEST_F(Tweens, RealTimeRunsWhileTheGameStandsStill) {
    float game = 0, real = 0;
    Move(game, 1, 1).SetEase(Ease::Linear);
    Move(real, 1, 1).SetEase(Ease::Linear).SetRealTime();
    for (int i = 0; i < 10; ++i)
        TweenManager::Instance().Step(0.f, 0.05f);  // time scale 0
    EXPECT_EQ(game, 0.f);
    EXPECT_NEAR(real, 0.5f, 1e-5f);
    for (int i = 0; i < 10; ++i)
        TweenManager::Instance().Step(0.1f, 0.05f);
    EXPECT_NEAR(game, 1.f, 1e-6f);
    EXPECT_EQ(real, 1.f);
}

TEST_F(Tweens, SequencePlaysItsPartsInOrder) {
    std::vector<std::string> events;
    float a = 0, b = 0, c = 0;
    // The returned lambda copies the text but refers to the events list, because it runs long
    // after log has returned.
    auto log = [&](std::string e) { return [&events, e] { events.push_back(e); }; };
    engine::Sequence s = engine::Sequence::Create();
    // On the sequence's own clock, a runs from 0 to 0.5 s and b beside it from 0 to 0.25 s. The
    // gap lasts until 0.75 s, where the callback sits, and c runs from there to 1.25 s.
    // InsertCallback takes an absolute time and adds no length.
    s.Append(Move(a, 1, 0.5f).SetEase(Ease::Linear).OnComplete(log("a")))
        .Join(Move(b, 1, 0.25f).SetEase(Ease::Linear).OnComplete(log("b")))
        .AppendInterval(0.25f)
        .AppendCallback(log("callback"))
        .Append(Move(c, 1, 0.5f).SetEase(Ease::Linear).OnStart(log("c start")).OnComplete(log("c")))
        .InsertCallback(0.1f, log("at 0.1"));
    s.OnComplete(log("sequence"));
    EXPECT_DOUBLE_EQ(s.Length(), 1.25);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1u);  // the parts belong to the sequence

    // Steps of 0.125 are exact in binary, so their sums land precisely on the boundaries between
    // parts.
    Run(2, 0.125f);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    EXPECT_EQ(b, 1.f);
    Run(4, 0.125f);  // 0.75 s: in the interval, c not started
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(c, 0.f);
    Run(2, 0.125f);
    EXPECT_NEAR(c, 0.5f, 1e-5f);
    Run(4, 0.125f);
    EXPECT_EQ(c, 1.f);
    EXPECT_EQ(events, (std::vector<std::string>{"at 0.1", "b", "a", "callback", "c start", "c",
                                                "sequence"}));
}

// One pass lasts 1 s: a for 0.5 s, the callback, then b for 0.5 s. At the start of the second pass
// b must return to 0 at once, though its own turn comes half a second later.
TEST_F(Tweens, SequenceLoopsRestartItsParts) {
    float a = 0, b = 0;
    int callbacks = 0;
    engine::Sequence s = engine::Sequence::Create();
    s.Append(Move(a, 4, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .Append(Move(b, 2, 0.5f).SetEase(Ease::Linear));
    s.SetLoops(2);
    Run(3, 0.25f);
    EXPECT_EQ(a, 4.f);
    EXPECT_NEAR(b, 1.f, 1e-5f);
    Run(2, 0.25f);  // 1.25 s: second loop, both parts back from their starts
    EXPECT_NEAR(a, 2.f, 1e-5f);
    EXPECT_EQ(b, 0.f);
    Run(4, 0.25f);
    EXPECT_EQ(a, 4.f);
    EXPECT_EQ(b, 2.f);
    // Once for each pass; the callback is armed again when the sequence loops.
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(s.IsActive());
}

// Insert places c at 0 and becomes the part that Join refers to, so the delayed call fires at
// 0.125 s. Joined to the inner sequence instead, which starts at 0.25 s, it would fire at 0.375 s
// and be logged after c.
TEST_F(Tweens, SequencesNestAndJoinAtTheLastPlacedStart) {
    std::vector<std::string> events;
    auto log = [&](std::string e) { return [&events, e] { events.push_back(e); }; };
    float a = 0, b = 0, c = 0;
    engine::Sequence inner = engine::Sequence::Create();
    inner.Append(Move(a, 1, 0.25f).OnComplete(log("a")))
        .Append(Move(b, 1, 0.25f).OnComplete(log("b")));
    engine::Sequence outer = engine::Sequence::Create();
    outer.AppendInterval(0.25f)
        .Append(inner)
        .Insert(0, Move(c, 1, 0.25f).OnComplete(log("c")))
        .Join(engine::DelayedCall(0.125f, log("joined")));  // joins the insert, at 0
    outer.OnComplete(log("outer"));
    EXPECT_DOUBLE_EQ(outer.Length(), 0.75);
    Run(6, 0.125f);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(events, (std::vector<std::string>{"joined", "c", "a", "b", "outer"}));
}

// The second pass runs the sequence's clock back from 1 s to 0. A quarter second into it the clock
// stands at 0.75 s, the middle of a's part, so a reads 5; the opening interval is then passed
// last.
TEST_F(Tweens, SequenceYoyoPlaysBackwards) {
    float a = 0;
    engine::Sequence s = engine::Sequence::Create();
    s.AppendInterval(0.5f).Append(Move(a, 10, 0.5f).SetEase(Ease::Linear));
    s.SetLoops(2, LoopType::Yoyo);
    Run(4, 0.25f);
    EXPECT_EQ(a, 10.f);
    Run(1, 0.25f);
    EXPECT_NEAR(a, 5.f, 1e-5f);
    Run(3, 0.25f);
    EXPECT_EQ(a, 0.f);
    EXPECT_TRUE(s.IsComplete());
}

// Covers a plain tween, a tween inside a sequence, and one on another target that must go on
// running.
TEST_F(Tweens, KillTargetStopsItsTweensAndSequencesHoldingThem) {
    int node = 0, other = 0;
    float a = 0, b = 0, c = 0, d = 0;
    bool aCompleted = false, aKilled = false;
    Move(a, 1, 1).SetTarget(&node).OnComplete([&] { aCompleted = true; }).OnKill([&] {
        aKilled = true;
    });
    Move(b, 1, 1).SetTarget(&other);
    engine::Sequence s = engine::Sequence::Create();
    s.AppendInterval(0.1f).Append(Move(c, 1, 1).SetTarget(&node));
    Move(d, 5, 1).SetTarget(&node);
    Run(3, 0.1f);
    EXPECT_TRUE(TweenManager::Instance().IsTweening(&node));

    // The three are a, d and the sequence holding c, which goes as a whole and is counted once. A
    // kill without completing leaves values where they stand and calls OnKill but not OnComplete.
    EXPECT_EQ(TweenManager::Instance().KillTarget(&node), 3);
    const float aWas = a, cWas = c;
    Run(5, 0.1f);
    EXPECT_EQ(a, aWas);
    EXPECT_EQ(c, cWas);
    EXPECT_FALSE(aCompleted);
    EXPECT_TRUE(aKilled);
    EXPECT_FALSE(s.IsActive());
    EXPECT_GT(b, 0.5f);
    EXPECT_FALSE(TweenManager::Instance().IsTweening(&node));
    // The tween of b is still active here, yet a null target matches nothing.
    EXPECT_EQ(TweenManager::Instance().KillTarget(nullptr), 0);
}

TEST_F(Tweens, KillWithCompleteJumpsToTheEnd) {
    float a = 0, endless = 0;
    bool done = false;
    auto t = Move(a, 3, 1).SetLoops(3, LoopType::Yoyo).OnComplete([&] { done = true; });
    Move(endless, 2, 1).SetLoops(-1).SetTarget(&endless);
    Run(2, 0.1f);
    t.Complete();
    EXPECT_EQ(a, 3.f);  // an odd count of yoyo loops ends on the end value
    EXPECT_TRUE(done);
    EXPECT_FALSE(t.IsActive());
    // The second argument finishes the tween before removing it. An endless tween has no last
    // loop, so it goes to its end value, 2.
    TweenManager::Instance().KillTarget(&endless, true);
    EXPECT_EQ(endless, 2.f);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

// The pause lasts 1 s, longer than what is left of the tween, so a would reach 1 if paused time
// were counted.
TEST_F(Tweens, PauseHoldsTheTween) {
    float a = 0;
    auto t = Move(a, 1, 1).SetEase(Ease::Linear);
    Run(2, 0.25f);
    t.Pause();
    Run(4, 0.25f);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    t.Play();
    Run(2, 0.25f);
    EXPECT_EQ(a, 1.f);
}

// An exception from a callback is swallowed and its tween carries on, so a still reaches 1. One
// from a setter ends that tween. Either way the tween made after them gets its steps.
TEST_F(Tweens, ThrowingCallbacksAndSettersAreContained) {
    float a = 0, b = 0;
    bool nextRan = false;
    Move(a, 1, 0.2f).OnUpdate([] { throw std::runtime_error("update"); }).OnComplete([] {
        throw std::runtime_error("complete");
    });
    engine::To<float>([] { return 0.f; }, [](float) { throw std::runtime_error("setter"); }, 1, 1);
    Move(b, 1, 0.2f).OnComplete([&] { nextRan = true; });
    EXPECT_NO_THROW(Run(10, 0.1f));
    EXPECT_EQ(a, 1.f);
    EXPECT_TRUE(nextRan);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);  // the failing setter's tween is gone
}

// A tween made inside a Step takes no share of that step's time. So b is still 0 after the first
// step and at half its 0.2 s after the second.
TEST_F(Tweens, TweensMadeInCallbacksStartNextFrame) {
    float a = 0, b = 0;
    Move(a, 1, 0.1f).OnComplete([&] { Move(b, 1, 0.2f).SetEase(Ease::Linear); });
    Run(1, 0.1f);
    EXPECT_EQ(b, 0.f);
    Run(1, 0.1f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
    bool called = false;
    engine::DelayedCall(
        0.3f, [&] { called = true; }, TimeBase::Real);
    // Game time stands at 0 here, so only the real time base can bring the call to its 0.3 s.
    for (int i = 0; i < 2; ++i)
        TweenManager::Instance().Step(0, 0.1f);
    EXPECT_FALSE(called);
    TweenManager::Instance().Step(0, 0.1f);
    EXPECT_TRUE(called);
}

TEST_F(Tweens, ColoursAndPointsMix) {
    engine::Color colour{0, 0, 0, 0};
    engine::PointF point{0, 0};
    // FromTo is given its start value, so it needs a setter but no getter.
    engine::FromTo<engine::Color>({0, 100, 200, 255}, {255, 0, 100, 55}, 1,
                                  [&](const engine::Color& c) { colour = c; })
        .SetEase(Ease::Linear);
    engine::To<engine::PointF>([&] { return point; }, [&](const engine::PointF& p) { point = p; },
                               {10, -20}, 1)
        .SetEase(Ease::Linear);
    Run(1, 0.5f);
    // Halfway from 0 to 255 is 127.5: channels round to the nearest whole number, where cutting
    // off would give 127.
    EXPECT_EQ(colour.r, 128);
    EXPECT_EQ(colour.g, 50);
    EXPECT_EQ(colour.b, 150);
    EXPECT_EQ(colour.a, 155);
    EXPECT_NEAR(point.x, 5.f, 1e-5f);
    EXPECT_NEAR(point.y, -10.f, 1e-5f);
}

}  // namespace
