// The effect components: Bézier points, the chip-collect flight and its timing, which time
// base each effect runs on, and how frame animations end.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/ui/Bezier.h"
#include "game/ui/BreathScale.h"
#include "game/ui/ChipInfo.h"
#include "game/ui/FrameImage.h"
#include "game/ui/LevelEffectBe.h"
#include "game/ui/Particle.h"
#include "game/ui/ParticleLevelUp.h"
#include "game/ui/Particle_levelup.h"
#include "game/ui/ParticlesChipAdCollect.h"
#include "game/ui/ParticlesChipCollect.h"
#include "game/ui/RotateEffect.h"
#include "tests/presentation/PresentationFixture.h"

namespace game {
namespace {

using engine::Vector2;

TEST(BezierPoints, QuadraticAndCubic) {
    struct Case {
        float t;
        Vector2 quad, cubic;
    } cases[] = {
        {0, {0, 0}, {0, 0}},
        {0.5f, {5, 5}, {5, 7.5f}},
        {1, {10, 0}, {10, 0}},
    };
    const Vector2 cubicPoints[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Bezier::PointOnTriangleBezier({0, 0}, {5, 10}, {10, 0}, c.t), c.quad) << c.t;
        // The cubic goes through a tolerance, because its weighted sums may round. The quadratic
        // above is compared directly.
        const Vector2 p = Bezier::PointOnCubicBezier(cubicPoints, c.t);
        EXPECT_NEAR(p.x, c.cubic.x, 1e-5) << c.t;
        EXPECT_NEAR(p.y, c.cubic.y, 1e-5) << c.t;
    }
}

// Builds the nodes the effect tests share, all under the fixture's canvas_, so that Frame and
// Frames drive them as parts of a running scene.
class EffectsTest : public PresentationTest {
  protected:
    // Returns the node and not the image. Callers hang the effect component on it or fetch the
    // image with GetComponent.
    engine::Node* Picture(const std::string& name, engine::Node* parent) {
        engine::Node* n = engine::Node::Create(name, parent);
        n->AddComponent<engine::Image>();
        return n;
    }
    // A balance display with a shimmer animation, and a chip-collect group of `chips`.
    template <class Group>
    Group* MakeGroup(int chips) {
        // Both nodes stay inactive until their fields and lists are filled, so activation finds
        // the references in place. The balance display is finished before the group exists, since
        // arriving chips act on ChipInfo::Instance.
        engine::Node* display = engine::Node::Create("ChipInfo", canvas_);
        display->SetActive(false);
        auto* info = display->AddComponent<ChipInfo>();
        engine::Node* shine = Picture("shine", display);
        info->ChipFrameImage = shine->AddComponent<FrameImage>();
        info->ChipFrameImage->SpriteList = {"a", "b", "c", "d"};
        info->ChipFrameImage->IsLoop = false;
        display->SetActive(true);
        engine::Node* g = engine::Node::Create("collect", canvas_);
        g->SetActive(false);
        auto* group = g->AddComponent<Group>();
        for (int i = 0; i < chips; ++i)
            group->ParticleChipList.push_back(Picture("chip" + std::to_string(i), g));
        g->SetActive(true);
        return group;
    }
};

TEST_F(EffectsTest, ChipsStaggerByIndexAndEachFlies12SecondsEvenWithGameTimeStopped) {
    auto* group = MakeGroup<ParticlesChipCollect>(6);
    group->Intial({300, 320});
    EXPECT_EQ(ParticlesChipCollect::Ends.EndPosition, (Vector2{300, 320}));
    // The clock still advances in Frame, so a flight that counted in game time would never arrive
    // and its entry in arrived would stay at -1.
    engine::Time::timeScale = 0;  // a dialog holds the game: the chips fly on
    const double start = clock_->RealSeconds();
    group->EffectStart();
    EXPECT_EQ(player_->Played().back().path, "Audios/collect_Bonus");
    std::vector<double> arrived(6, -1);
    // 250 frames of 0.01 s make 2.5 s. The last chip, index 5, may take up to 0.4 + 0.5 + 1.2 =
    // 2.1 s, so every flight ends inside the loop.
    for (int f = 0; f < 250; ++f) {
        Frame(0.01);
        for (size_t i = 0; i < 6; ++i) {
            // IsEffect drops when a chip lands. The test for a negative value keeps the first such
            // moment and ignores later frames.
            if (arrived[i] < 0 && !group->chips()[i].IsEffect)
                arrived[i] = clock_->RealSeconds() - start;
        }
    }
    // Each flight starts after the delay (<= 0.2), the burst (0.16-0.2) and index x 0.1 s, and
    // takes two 0.6 s legs.
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(arrived[i], 0);
        // The bounds take the shortest wait (no delay, 0.16 s burst) and the longest (0.2 + 0.2
        // s), with some slack for frame steps. Chip 0 must land between 1.34 and 1.65 s, chip 5
        // between 1.84 and 2.15 s.
        EXPECT_GE(arrived[i], 0.16 + 0.1 * i + 1.2 - 0.02);
        EXPECT_LE(arrived[i], 0.4 + 0.1 * i + 1.2 + 0.05);
        EXPECT_EQ(group->chips()[i].CurPosition, (Vector2{300, 320}));
        EXPECT_FALSE(group->chips()[i].Icon->node()->activeSelf());
    }
    // Every arrival made the balance icon shimmer a little longer.
    EXPECT_TRUE(ChipInfo::Instance->ChipFrameImage->IsLoopTime);
}

TEST_F(EffectsTest, FifthChipWaitsHalfASecondAfterItsBurst) {
    auto* group = MakeGroup<ParticlesChipAdCollect>(6);
    group->Intial({0, 0});
    group->EffectStart();
    // A copy, so the delay and burst set below, and the steps taken, leave the group's own entry
    // unchanged.
    ParticleChip chip = group->chips()[5];
    // Replay chip 5 alone with a known delay and burst.
    chip.Delay = 0;
    chip.ExplosionTime = 0.01f;
    // Restarts the copy only after its times are replaced, so the flight runs with the fixed
    // values and not the ones drawn by the group.
    chip.EffectStart();
    const double start = clock_->RealSeconds();
    double flightStart = -1;
    for (int f = 0; f < 100 && flightStart < 0; ++f) {
        // Time is moved by hand and not through Frame, so the copy is the only chip this loop
        // steps.
        clock_->Advance(0.01);
        engine::Time::BeginFrame();
        chip.Step();
        // A positive BezierTime1 shows that the first leg has begun. If that never happens within
        // 100 steps, flightStart stays at -1 and the check below fails.
        if (chip.BezierTime1 > 0) flightStart = clock_->RealSeconds() - start;
    }
    // The burst ends at the first update (0.01 s), the flight is under way 0.5 s later.
    EXPECT_NEAR(flightStart, 0.01 + 0.5 + 0.01, 0.011);
}

TEST_F(EffectsTest, TimeBasesUnderAPausedGame) {
    engine::Node* n = Picture("breath", canvas_);
    auto* breath = n->AddComponent<BreathScale>();
    engine::Node* r = Picture("rotor", canvas_);
    auto* rotGame = r->AddComponent<RotateEffect>();
    engine::Node* r2 = Picture("rotor2", canvas_);
    auto* rotReal = r2->AddComponent<RotateEffect>();
    // Without this flag the rotor turns in game time like the first one. The two rotors differ in
    // nothing else, so their angles separate the two time bases.
    rotReal->TimeScaleControle = false;
    auto* frames = Picture("frames", canvas_)->AddComponent<FrameImage>();
    frames->SpriteList = {"a", "b", "c"};
    Frame();
    frames->EffectStart();
    engine::Time::timeScale = 0;
    // The snapshots are taken after the time scale is zero and before the next frame, so any
    // difference later comes from the paused frames alone.
    const engine::Vector3 scale = n->rect().localScale;
    const float game0 = rotGame->rect().localRotation, real0 = rotReal->rect().localRotation;
    Frames(30);
    EXPECT_EQ(n->rect().localScale, scale);  // game time: still
    EXPECT_EQ(rotGame->rect().localRotation, game0);
    EXPECT_NEAR(rotReal->rect().localRotation - real0, 90, 1);  // real time: a second's turn
    // Only one moment is looked at: an animation that had just come round to its first picture
    // would fail too. The 30 frames and the number of pictures therefore belong together.
    EXPECT_NE(frames->index(), 0);
    engine::Time::timeScale = 1;
    Frames(3);
    EXPECT_NE(n->rect().localScale, scale);
    // Disabling must put the scale back to 1, or a picture would keep whatever size the breath had
    // reached.
    breath->SetEnable(false);
    EXPECT_EQ(n->rect().localScale, (engine::Vector3{1, 1, 1}));
}

TEST_F(EffectsTest, ParticleEmittersStandStillWhileGameTimeDoes) {
    engine::Node* e = engine::Node::Create("levelfx", canvas_);
    // The list is filled while the emitter is inactive, so its particles are made from all four
    // pictures on activation.
    e->SetActive(false);
    auto* emitter = e->AddComponent<LevelEffectBe>();
    for (int i = 0; i < 4; ++i)
        emitter->ParticleList.push_back(Picture("p" + std::to_string(i), e));
    e->SetActive(true);
    Frames(2);
    engine::Time::timeScale = 0;
    // Taken after two running frames, so the particles are already set up and the comparison is
    // not between blank values.
    const float life = emitter->particles()[0]->LifeTime;
    const engine::Vector3 at = emitter->particles()[0]->CurPosition;
    Frames(30);
    EXPECT_EQ(emitter->particles()[0]->LifeTime, life);
    EXPECT_EQ(emitter->particles()[0]->CurPosition, at);
    engine::Time::timeScale = 1;
    // At 30 frames a second this is 4 s, against a longest life of 3 s.
    Frames(120);  // longer than any life: every particle died and was set up again
    for (const auto& p : emitter->particles()) {
        EXPECT_FALSE(p->IsDestroy);
        EXPECT_LE(p->LifeTime, 3);
    }
}

// Steps one particle by hand, without an emitter, so each phase gets an exact time: delay, fall,
// shrink and end.
TEST_F(EffectsTest, ParticleLifeDelayFallAndEnd) {
    Particle p;
    p.Icon = Picture("p", canvas_)->GetComponent<engine::Image>();
    p.Delay = 0.1f;
    p.LifeTime = 0.5f;
    p.G = -100;
    p.ScaleSpeed = {-1, -1, -1};
    p.AlphaSpeed = -1;
    int ended = 0;
    p.DestroyAction = [&](Particle&) { ++ended; };
    p.Step(0.1f);
    EXPECT_FALSE(p.Icon->node()->activeSelf());  // hidden during its delay
    p.Step(0.1f);
    EXPECT_TRUE(p.Icon->node()->activeSelf());
    EXPECT_NEAR(p.CurPosition.y, -0.5f, 1e-5);          // (0 + -10 / 2) x 0.1
    EXPECT_EQ(p.CurScale, (engine::Vector3{1, 1, 1}));  // scaling waits for the last 0.1 s
    // Counted from the end of the delay, 0.1 + 0.35 = 0.45 s of the 0.5 s life has passed, which
    // is inside the last 0.1 s where scaling runs.
    p.Step(0.35f);
    EXPECT_LT(p.CurScale.x, 1);
    p.Step(0.1f);
    EXPECT_TRUE(p.IsDestroy);
    // The end is announced through DestroyAction exactly once. An emitter that reuses its
    // particles would otherwise set the same one up twice.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(p.Icon->color.a, 0);
}

TEST_F(EffectsTest, LevelUpParticlesRunOnce) {
    engine::Node* e = engine::Node::Create("levelup", canvas_);
    e->SetActive(false);
    auto* burst = e->AddComponent<ParticleLevelUp>();
    burst->ParticleList.push_back(Picture("p0", e));
    e->SetActive(true);
    Frame();
    burst->SetAll();
    Frames(200);  // past the 3-5 s life
    EXPECT_TRUE(burst->particles()[0]->IsDestroy);
    // The list hands out the base type, and the cast is unchecked: it holds only while this
    // emitter fills its list with Particle_levelup objects.
    EXPECT_TRUE(static_cast<Particle_levelup&>(*burst->particles()[0]).next);
}

TEST_F(EffectsTest, AFrameAnimationEnds) {
    engine::Node* n = Picture("once", canvas_);
    auto* once = n->AddComponent<FrameImage>();
    once->SpriteList = {"a", "b", "c"};
    once->IsLoop = false;
    once->IsDestroySet = true;
    once->FramePerTime = 0.1f;
    Frame();
    once->EffectStart();
    Frames(30);
    // The node is looked up by name because the pointers n and once must not be used after it has
    // been removed.
    EXPECT_EQ(canvas_->FindChild("once"), nullptr);  // removed after its last picture
}

}  // namespace
}  // namespace game
