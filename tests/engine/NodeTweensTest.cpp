/*
 * Runs tweens on nodes and checks that they drive the right part of a transform, arrive at their
 * end values and stop when their node goes away. The fixture builds a small tree, a canvas at
 * scale 2 with a chip under it; each test starts tweens there, advances the TweenManager by hand
 * through Step and reads the transform back. Time passes only through those calls, so nothing
 * depends on the clock. The manager and the delete hook are shared by the whole process, so tweens
 * are killed before and after each test and the hook is removed afterwards.
 */
#include "engine/tween/NodeTweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "EngineFixture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Ease;
using engine::Node;
using engine::TweenManager;
using engine::Vector2;
using engine::Vector3;

class NodeTweens : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Instance() outlives a single test, so a tween left over from an earlier one would run in
        // these steps and be counted by ActiveCount.
        TweenManager::Instance().KillAll();
        parent_ = Node::Create("Canvas");
        parent_->rect().anchoredPosition = {0, 0};  // its pivot at the screen centre
        // The scale sets world and local distances apart: the Move case travels 100 world units,
        // which is 50 local ones, so a tween that mixed up the two spaces would miss its end.
        parent_->rect().localScale = {2, 2, 1};
        node_ = Node::Create("chip", parent_);
    }
    void TearDown() override {
        // Tweens go before the base fixture tears down, so none can be stepped later with a
        // pointer to a node of this test.
        TweenManager::Instance().KillAll();
        engine::World::SetDeleteHook(nullptr);
        EngineTest::TearDown();
    }
    // Several short frames instead of one jump: Step(2, 0.25f) is half a second, the middle of the
    // one-second tweens used here.
    static void Step(int frames, float dt) {
        for (int i = 0; i < frames; ++i)
            TweenManager::Instance().Step(dt, dt);
    }
    static void ExpectNear(Vector3 a, Vector3 b, const std::string& what, float tol = 1e-3f) {
        EXPECT_NEAR(a.x, b.x, tol) << what;
        EXPECT_NEAR(a.y, b.y, tol) << what;
        EXPECT_NEAR(a.z, b.z, tol) << what;
    }

    Node* parent_ = nullptr;
    // A raw pointer the fixture does not delete; it dangles once a test has destroyed the node and
    // flushed.
    Node* node_ = nullptr;
};

TEST_F(NodeTweens, EachMovesItsPartOfTheTransformToTheEnd) {
    using Read = std::function<Vector3(Node&)>;
    struct Case {
        const char* name;
        std::function<engine::Tween(Node*)> make;
        Read read;
        // `half` is the value after 0.5 s of 1 s and holds only with the linear ease set in the
        // loop below.
        Vector3 half, end;
    };
    const Case cases[] = {
        {"Move",
         [](Node* n) {
             // Starts at the screen centre (640, 360), so halfway to (740, 460) is (690, 410).
             return engine::Move(n, Vector3{740, 460}, 1);
         },
         [](Node& n) { return n.rect().position(); },
         {690, 410},
         {740, 460}},
        {"LocalMove",
         [](Node* n) {
             return engine::LocalMove(n, Vector3{-10, 30}, 1);
         },
         [](Node& n) { return n.rect().localPosition(); },
         {-5, 15},
         {-10, 30}},
        {"AnchoredMove",
         [](Node* n) {
             return engine::AnchoredMove(n, Vector2{8, -4}, 1);
         },
         [](Node& n) { return Vector3(n.rect().anchoredPosition); },
         {4, -2},
         {8, -4}},
        {"LocalRotate",
         [](Node* n) { return engine::LocalRotate(n, 90, 1); },
         [](Node& n) {
             return Vector3{n.rect().localRotation, 0};
         },
         {45, 0},
         {90, 0}},
        {"Rotate",
         [](Node* n) { return engine::Rotate(n, -30, 1); },
         [](Node& n) {
             return Vector3{n.rect().rotation(), 0};
         },
         {-15, 0},
         {-30, 0}},
        {"Scale",
         [](Node* n) { return engine::Scale(n, 3, 1); },
         [](Node& n) { return n.rect().localScale; },
         {2, 2, 2},
         {3, 3, 3}},
    };
    for (const auto& c : cases) {
        TweenManager::Instance().KillAll();
        // The cases share one node, so it goes back to the same start each time; the expected
        // halves are counted from there, such as scale 2 between 1 and 3.
        node_->rect().anchoredPosition = {0, 0};
        node_->rect().localRotation = 0;
        node_->rect().localScale = {1, 1, 1};
        engine::Tween t = c.make(node_).SetEase(Ease::Linear);
        EXPECT_EQ(t.Target(), node_) << c.name;
        Step(2, 0.25f);
        ExpectNear(c.read(*node_), c.half, c.name);
        // Three more steps bring the time to 1.25 s, past the duration, so this also shows that
        // the value rests at its end without overshooting.
        Step(3, 0.25f);
        ExpectNear(c.read(*node_), c.end, c.name, 1e-4f);
    }
}

TEST_F(NodeTweens, OneAxisTweensLeaveTheOtherAxisFree) {
    struct Case {
        const char* name;
        std::function<engine::Tween(Node*)> y;  // moves y to 40 while x is tweened apart
        std::function<Vector2(Node&)> read;
    };
    const Case cases[] = {
        {"AnchoredMoveY", [](Node* n) { return engine::AnchoredMoveY(n, 40, 1); },
         [](Node& n) { return n.rect().anchoredPosition; }},
        {"LocalMoveY", [](Node* n) { return engine::LocalMoveY(n, 40, 1); },
         [](Node& n) { return n.rect().localPosition().xy(); }},
        {"MoveY", [](Node* n) { return engine::MoveY(n, 40, 1); },
         [](Node& n) { return n.rect().position().xy(); }},
    };
    for (const auto& c : cases) {
        TweenManager::Instance().KillAll();
        node_->rect().anchoredPosition = {0, 0};
        c.y(node_);
        // A plain value tween on x runs during the same second as the y tween; both have to
        // arrive, x at 25 and y at 40.
        engine::To<float>([&] { return node_->rect().anchoredPosition.x; },
                          [&](float x) { node_->rect().anchoredPosition.x = x; }, 25, 1);
        Step(5, 0.25f);
        EXPECT_NEAR(c.read(*node_).y, 40, 1e-4f) << c.name;
        EXPECT_NEAR(node_->rect().anchoredPosition.x, 25, 1e-4f) << c.name;
    }
    TweenManager::Instance().KillAll();
    node_->rect().anchoredPosition = {3, 0};
    // Relative: 10 is added to the starting 3, which gives 13.
    engine::AnchoredMoveX(node_, 10, 1).SetRelative();
    // Still waiting when x is checked at 1.25 s. Eight more steps reach 3.25 s, past its end at 3
    // s.
    engine::LocalMoveX(node_, 0, 1).SetDelay(2);  // later, back in local space
    Step(5, 0.25f);
    EXPECT_NEAR(node_->rect().anchoredPosition.x, 13, 1e-4f);
    Step(8, 0.25f);
    EXPECT_NEAR(node_->rect().localPosition().x, 0, 1e-4f);
}

TEST_F(NodeTweens, PathMoveWalksThroughItsPointsAtAnEvenSpeed) {
    node_->rect().anchoredPosition = {0, 0};
    // Local path: 0,0 → 30,0 → 30,10 (40 long); a quarter of the time is 10 along.
    engine::PathMove(node_, {{30, 0}, {30, 10}}, 1, engine::PathType::Linear, true)
        .SetEase(Ease::Linear);
    Step(1, 0.25f);
    ExpectNear(node_->rect().localPosition(), {10, 0}, "quarter");
    Step(2, 0.5f);
    ExpectNear(node_->rect().localPosition(), {30, 10}, "end", 1e-5f);

    // A curve through world points passes through the middle one.
    TweenManager::Instance().KillAll();
    node_->rect().SetPosition({640, 360});
    engine::PathMove(node_, {{700, 420}, {760, 360}}, 1, engine::PathType::CatmullRom)
        .SetEase(Ease::Linear);
    float closest = 1e9f;
    for (int i = 0; i < 100; ++i) {
        Step(1, 0.01f);
        closest = std::min(closest, Vector3::Distance(node_->rect().position(), {700, 420}));
    }
    // The two chords are about 85 units long, so a frame covers 1.7 units or a little more and the
    // nearest sample can miss the point by about half of that; 1.5 leaves some room.
    EXPECT_LT(closest, 1.5f);
    ExpectNear(node_->rect().position(), {760, 360}, "curve end");
}

TEST_F(NodeTweens, PunchRotationSwingsAndComesBack) {
    node_->rect().localRotation = 10;
    engine::PunchRotation(node_, 20, 1, 4);
    float most = 10, least = 10;
    for (int i = 0; i < 20; ++i) {
        Step(1, 0.05f);
        most = std::max(most, node_->rect().localRotation);
        least = std::min(least, node_->rect().localRotation);
    }
    // Around the start of 10 the swing must pass 10 degrees both ways, but the full punch of 20
    // caps it at 30.
    EXPECT_GT(most, 20);
    EXPECT_LT(least, 0);
    EXPECT_LE(most, 30);
    // Compared exactly: the last frame has to restore the start value, not a nearly settled one.
    EXPECT_EQ(node_->rect().localRotation, 10);
}

TEST_F(NodeTweens, DestroyingTheNodeEndsItsTweens) {
    // The hook passes on the address of what is being deleted, and KillTarget finds the tweens by
    // that target.
    engine::World::SetDeleteHook([](const void* p) { TweenManager::Instance().KillTarget(p); });
    bool killed = false;
    engine::Scale(node_, 2, 1).OnKill([&] { killed = true; });
    engine::Sequence s = engine::Sequence::Create();
    // The sequence holds nothing but this move, so it must end along with it.
    s.Append(engine::LocalMove(node_, Vector3{5, 5}, 1));
    Node* other = Node::Create("other", parent_);
    engine::Scale(other, 2, 1);
    Step(1, 0.1f);
    engine::Destroy(node_);
    engine::World::FlushDestroyed();
    EXPECT_TRUE(killed);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1u);
    // With true the tween jumps to its end before it dies, so the scale reads 2 although only 0.1
    // s was played.
    EXPECT_EQ(engine::KillTweens(other, true), 1);
    EXPECT_EQ(other->rect().localScale, (Vector3{2, 2, 2}));
}

TEST_F(NodeTweens, ATweenLeftRunningOnADeletedNodeDoesNothing) {
    engine::World::SetDeleteHook(nullptr);  // nothing kills it
    engine::Scale(node_, 2, 1);
    engine::Destroy(node_);
    engine::World::FlushDestroyed();
    // Two seconds, twice the tween's length, after which the manager must have let go of it.
    Step(20, 0.1f);  // must not touch the deleted node
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

}  // namespace
