// The balance display: rolling toward the balance less the chips on the table, its icon
// position, taps; the density-corrected drag threshold and the press/release scales.
#include <string>
#include <vector>

#include "engine/core/Debugger.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/table/Button_Press.h"
#include "game/table/Button_Release.h"
#include "game/table/DragCorrector.h"
#include "game/ui/ChipInfo.h"
#include "game/ui/IButtonLock.h"
#include "game/ui/NeighbourCalls.h"
#include "tests/presentation/PresentationFixture.h"

namespace game {
namespace {

// Checks the balance display and the small input helpers around it. The roll and the drag
// threshold are static calculations, tested from tables without a scene. The remaining tests build
// nodes by hand, set the record's balance or call the component directly, run frames, and compare
// what is shown with numbers worked out beforehand. The display counts the record's balance less
// the chips laid on the table, and rolls toward that target by one step a frame.
TEST(ChipRoll, RollsAFifthOfTheGapThenOneChipAtATime) {
    struct Case {
        int64_t from, to;
        // The gap is divided by five and cut to a whole number, at least 1. From 1000 to 1100 that
        // is 100/5 = 20, 80/5 = 16, 64/5 = 12 and 52/5 = 10, giving 1020, 1036, 1048 and 1058.
        std::vector<int64_t> firstSteps;
        // At 1091 the gap is 9 and 9/5 = 1, so single steps begin there; falling to 1000 mirrors
        // this at 1009. In the rising row a 0 turns the check off.
        int64_t singleStepsAfter;  // from here on every step is one chip
    } cases[] = {
        {1000, 1100, {1020, 1036, 1048, 1058}, 1091},
        {1100, 1000, {1080, 1064, 1052, 1042}, 1009},
        {0, 5, {1, 2, 3, 4, 5}, 0},
    };
    for (const Case& c : cases) {
        std::vector<int64_t> shown;
        int64_t v = c.from;
        while (v != c.to) {
            const int64_t next = ChipInfo::RollStep(v, c.to);
            if ((c.to > c.from && v >= c.singleStepsAfter && c.singleStepsAfter) ||
                (c.to < c.from && v <= c.singleStepsAfter)) {
                EXPECT_EQ(std::abs(next - v), 1) << v;
            }
            v = next;
            shown.push_back(v);
            // Ends the loop if a step ever stands still or overshoots without settling.
            ASSERT_LT(shown.size(), 100u);
        }
        // Compares just the start of the roll, so a row may not list more steps than its roll
        // takes.
        EXPECT_EQ(std::vector<int64_t>(shown.begin(), shown.begin() + c.firstSteps.size()),
                  c.firstSteps)
            << c.from << " -> " << c.to;
    }
}

TEST(DragThreshold, FollowsTheScreensDensity) {
    struct Case {
        // The base threshold is scaled by dpi / basePPI and cut down: 6 * 420 / 210 = 12, 6 * 160
        // / 210 = 4.57 gives 4, and 480.9 gives 13.74, so 13. A base of 0 gives 0 instead of a
        // division by zero.
        int baseTH, basePPI;
        float dpi;
        int expected;
    } cases[] = {{6, 210, 420, 12}, {6, 210, 160, 4}, {6, 210, 480.9f, 13}, {6, 0, 420, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(DragCorrector::Threshold(c.baseTH, c.basePPI, c.dpi), c.expected) << c.dpi;
}

class ChipInfoTest : public PresentationTest {
  protected:
    // Builds the display under an offset parent, so that local and outer positions differ. The
    // node stays inactive until the text, icon and meteor are set, so the component is not active
    // with empty references.
    ChipInfo* MakeDisplay() {
        engine::Node* parent = engine::Node::Create("TopBar", canvas_);
        parent->rect().SetLocalPosition({-400, 300, 0});
        engine::Node* n = engine::Node::Create("ChipInfo", parent);
        n->SetActive(false);
        n->rect().SetLocalPosition({10, 20, 0});
        auto* chip = n->AddComponent<ChipInfo>();
        chip->ChipText = engine::Node::Create("text", n)->AddComponent<engine::Text>();
        chip->Icon = engine::Node::Create("icon", n);
        chip->Icon->rect().SetLocalPosition({-110, 0, 0});
        chip->ParticleMeteor = engine::Node::Create("meteor", n);
        n->SetActive(true);
        return chip;
    }
};

TEST_F(ChipInfoTest, ShowsTheBalanceLessTheTableAndRollsToChanges) {
    // Set before the display is made, so its first frame shows 1,000 without a roll.
    Record().PlayerChip = 1000;
    ChipInfo* chip = MakeDisplay();
    Frame();
    EXPECT_EQ(ChipInfo::Instance, chip);
    EXPECT_EQ(chip->ChipText->text, "1,000");
    chip->SetFakeChip(100);  // chips placed on the table
    EXPECT_EQ(chip->fakePlayerChip, 900);
    Frame();
    // One frame is one step: the gap of 100 moves the number by 20, from 1000 to 980.
    EXPECT_EQ(chip->currentChip, 980);
    // The roll from 1000 to 900 takes 21 steps, so 40 frames are enough.
    Frames(40);
    EXPECT_EQ(chip->ChipText->text, "900");
    // The spin takes the stake from the balance and clears the table: nothing moves.
    Record().PlayerChip -= 100;
    // The balance is now 900 with nothing on the table, the same target as 1000 less 100 before,
    // so the number must not roll.
    chip->ResetFakeChip();
    Frame();
    EXPECT_EQ(chip->currentChip, 900);
    Record().PlayerChip += 3600;  // the win
    Frames(60);
    EXPECT_EQ(chip->ChipText->text, "4,500");
    EXPECT_EQ(Record().PlayerChip, 4500);  // the display never changes the balance
}

TEST_F(ChipInfoTest, IconPositionAndTaps) {
    ChipInfo* chip = MakeDisplay();
    // The icon's own offset plus the display's: -110 + 10 = -100 and 0 + 20 = 20.
    EXPECT_EQ(chip->GetIconPos(false), (engine::Vector3{-100, 20, 0}));
    // With true the parent's offset is added as well: -100 - 400 = -500 and 20 + 300 = 320.
    EXPECT_EQ(chip->GetIconPos(true), (engine::Vector3{-500, 320, 0}));
    chip->StopParticelMeteor();
    EXPECT_FALSE(chip->ParticleMeteor->activeSelf());
    chip->StartParticleMeteor();
    EXPECT_TRUE(chip->ParticleMeteor->activeSelf());

    chip->SetButtonEnable(false);
    chip->OnClick();
    EXPECT_EQ(Clicks(), 0);
    chip->SetButtonEnable(true);
    chip->OnClick();
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ChipInfoTest, OtherScreensLockItThroughItsInterfaceAndAWrongNodeIsLogged) {
    ChipInfo* chip = MakeDisplay();
    // The caller holds just a node; the lock is found on it through the interface, without naming
    // ChipInfo.
    SetNeighbourEnabled(chip->node(), false);
    EXPECT_FALSE(chip->canClick);
    SetNeighbourEnabled(chip->node(), true);
    EXPECT_TRUE(chip->canClick);

    // A layout that wires a plain node where a control belongs: an error naming the node, and
    // nothing else happens. No node at all is an optional control left out: silent.
    engine::LogCapture log;
    engine::Node* plain = engine::Node::Create("NotAControl");
    EXPECT_EQ(FindNeighbour<IButtonLock>(plain, "SetButtonEnable"), nullptr);
    EXPECT_TRUE(log.ContainsError("'NotAControl' has no component that offers SetButtonEnable"));
    EXPECT_EQ(FindNeighbour<IButtonLock>(nullptr, "SetButtonEnable"), nullptr);
    // One error in total, so the null lookup before it logged nothing.
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(ChipInfoTest, DragCorrectorSetsTheEventSystemsThreshold) {
    engine::Screen::dpi = 420;
    auto* corrector = engine::Node::Create("EventSystem")->AddComponent<DragCorrector>();
    Frame();
    EXPECT_EQ(corrector->dragTH, 12);
    EXPECT_EQ(engine::EventSystem::pixelDragThreshold, 12);
    // Density and threshold are static and outlive this test, so both are set again for the tests
    // that follow.
    engine::Screen::dpi = 160;
    engine::EventSystem::pixelDragThreshold = 10;
}

TEST_F(ChipInfoTest, PressAndReleaseScale) {
    engine::Node* n = engine::Node::Create("btn", canvas_);
    auto* press = n->AddComponent<Button_Press>();
    auto* release = n->AddComponent<Button_Release>();
    engine::PointerEventData e;
    press->OnPointerDown(e);
    EXPECT_EQ(n->rect().localScale, (engine::Vector3{1.1f, 1.1f, 1.1f}));
    release->OnPointerUp(e);
    EXPECT_EQ(n->rect().localScale, (engine::Vector3{1, 1, 1}));
    // A disabled press leaves the scale alone, so the node stays at 1 and does not grow to 1.1.
    press->IsEnable = false;
    press->OnPointerDown(e);
    EXPECT_EQ(n->rect().localScale, (engine::Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace game
