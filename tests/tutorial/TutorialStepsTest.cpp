// The tutorial on the shipped scene and configuration: every step's page and texts, the bet
// that only red takes, the spin on 1 and its payout, the demonstrations and their lock,
// skipping, leaving, the back key, replays, and what the player record keeps.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "TutorialFixture.h"
#include "game/rules/BetLayout.h"
#include "game/rules/Wheel.h"
#include "game/table/AutoplayController.h"
#include "game/table/SessionSummary.h"

namespace p38tutorial {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// Drives the tutorial with taps, chip drags and the back key, and checks the panel, the table
// scene and the player record after each move. Open() starts it with a given record value; Next(),
// BetOnRed() and Spin() then carry step() from 0 to 21, and the last move leads to the menu. Steps
// 2 and 3 are passed by the bet and the spin, and steps 8 to 20 hold Next until their
// demonstration has run. The record's TutorialIndex tells a first run from a replay, which moves
// no chips and keeps its record.
TEST_F(TutorialTest, EveryStepShowsItsPageAndTextsAndAFirstRunEndsInTheHandOver) {
    Open();
    const auto& steps = config_->TutorialItemList;
    ASSERT_EQ(steps.size(), 22u);
    ASSERT_EQ(Last(), 21);
    EXPECT_EQ(back_->backInfos.back().Key, "TutorialPanel");
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    // Each pass checks the step first and then makes the one move that leaves it, so the move at
    // step 21 closes the guide.
    for (int32_t s = 0; s <= Last(); ++s) {
        SCOPED_TRACE("step " + std::to_string(s));
        ASSERT_EQ(step(), s);
        const game::TutorialItem& item = steps[static_cast<size_t>(s)];
        const std::string desc = Common("Tutorial" + std::to_string(item.Id) + ".Desc");
        if (s == 0 || s == Last()) {
            EXPECT_TRUE(Visible(std::string(kGuide) + "mask"));
            EXPECT_TRUE(Visible(std::string(kGuide) + "FirstPanel"));
            EXPECT_FALSE(Visible(std::string(kGuide) + "NextPanel"));
            EXPECT_EQ(TextOf(std::string(kGuide) + "FirstPanel/card/Text"), desc);
            EXPECT_EQ(Visible(std::string(kGuide) + "skipBtn"), s == 0);
        } else {
            EXPECT_FALSE(Visible(std::string(kGuide) + "mask"));
            EXPECT_TRUE(Visible(std::string(kGuide) + "NextPanel"));
            // The title key is built from the item's Title number and the description key from its
            // Id, so the two numbers need not match.
            EXPECT_EQ(TextOf(std::string(kGuide) + "NextPanel/title"),
                      Common("Tutorial" + std::to_string(item.Title) + ".Title"));
            EXPECT_EQ(TextOf(std::string(kGuide) + "NextPanel/desc"), desc);
            // The flag reads the other way round: an item with NextButton set hides the button.
            EXPECT_EQ(Visible(std::string(kGuide) + "NextPanel/nextBtn"), !item.NextButton);
            EXPECT_TRUE(Visible(std::string(kGuide) + "skipBtn"));
        }
        // The record stays 0 while the tutorial runs: quitting now skips it for good.
        EXPECT_EQ(record().TutorialIndex, 0);
        if (s == 2) {
            BetOnRed();
        } else if (s == 3) {
            Spin();
            RunSpin();
        } else {
            // These steps lock Next for 1.8 s while their chip flies; an earlier press would be
            // ignored and the loop would fall a step behind.
            if (s >= 8 && s <= 20) session_->Wait(1.9);
            Next();
        }
    }
    EXPECT_FALSE(GuideOpen());
    EXPECT_EQ(record().TutorialIndex, Last() + 1);
    session_->Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MenuScene");
    // The 10 staked leaves and 20 comes back, the stake plus an equal win, so the player ends 10
    // up.
    EXPECT_EQ(record().PlayerChip, kStartChips - 10 + 20) << "the bet on red paid 1 to 1";
    EXPECT_EQ(record().PlayerExp, 0) << "the tutorial gives no experience";
}

// The step filters bets instead of only hinting at red: three drags elsewhere must change nothing
// before the one on red moves the tutorial on, without a press of Next.
TEST_F(TutorialTest, TheBettingStepTakesOnlyRedAndPlacesNothingElsewhere) {
    Open();
    Next();
    Next();
    ASSERT_EQ(step(), 2);
    EXPECT_TRUE(Visible("Canvas/Hand"));
    for (const char* spot : {"Outside/black", "Straight/1_17", "Outside/odd"}) {
        DragTo(spot);
        EXPECT_EQ(step(), 2) << spot;
        EXPECT_THAT(scene_->Bets.UserActions, IsEmpty()) << spot;
        EXPECT_THAT(scene_->Bets.BetInfos, IsEmpty()) << spot;
    }
    EXPECT_FALSE(Visible("Canvas/Hand")) << "the first drag sends the hand away";
    EXPECT_FALSE(scene_->Collider2d["2chip"]->enabled()) << "only the first chip can be picked";
    BetOnRed();
    EXPECT_EQ(step(), 3);
    ASSERT_EQ(scene_->Bets.UserActions.size(), 1u);
    EXPECT_EQ(scene_->Bets.UserActions[0].Action, "red");
    EXPECT_FALSE(scene_->Collider2d["1chip"]->enabled()) << "the tray closes after the bet";
    // No autoplay here: it would spin past the steps.
    EXPECT_EQ(Find("Canvas/TableParent/autoplayBtn"), nullptr);
    EXPECT_EQ(game::AutoplayController::Instance, nullptr);
    EXPECT_TRUE(scene_->SpinBtn->interactable);
    // The spin button pulses on real time.
    session_->Wait(0.25);
    // A quarter of a second in, the pulse has the button more than 5 percent over its normal size.
    EXPECT_GT(scene_->SpinBtn->node()->rect().localScale.x, 1.05f);
}

TEST_F(TutorialTest, TheSpinLandsOnOneAndPaysTheRedBetAfterOneSecond) {
    // Current() is shared state, so it is cleared first; rounds counted earlier would break the
    // check for zero at the end.
    game::SessionSummary::Current() = {};
    Open();
    Next();
    Next();
    BetOnRed();
    Spin();
    EXPECT_EQ(record().PlayerChip, kStartChips - 10) << "the stake leaves at the press";
    EXPECT_FALSE(Visible(std::string(kGuide) + "NextPanel"));
    session_->Wait(6.0 + 1.7 + 0.1);  // the settlement
    EXPECT_EQ(scene_->Round.SpinResult, 1);
    // The result is already in but the stake is still missing, which pins the payout to the second
    // that follows.
    EXPECT_EQ(record().PlayerChip, kStartChips - 10);
    session_->Wait(1.0);
    EXPECT_EQ(record().PlayerChip, kStartChips - 10 + 20);
    session_->Wait(0.6);
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(record().PlayerExp, 0);
    EXPECT_EQ(game::SessionSummary::Current().Rounds, 0) << "the tutorial is no session round";
}

// A record of 23 makes this a replay: the same bet and spin run, but chips and experience stay as
// they were, and skipping leaves 23 instead of writing 22.
TEST_F(TutorialTest, AReplayMovesNoChipsAndKeepsTheRecord) {
    // Not zero, so that a reset to 0 would show as well as a gain.
    record().PlayerExp = 5;
    Open(23);
    EXPECT_EQ(step(), 0) << "a replay starts at the first step";
    Next();
    Next();
    BetOnRed();
    Spin();
    RunSpin();
    ASSERT_EQ(step(), 4);
    // Extra time, so that a payout arriving late would still be caught.
    session_->Wait(3);
    EXPECT_EQ(record().PlayerChip, kStartChips);
    EXPECT_EQ(record().PlayerExp, 5);
    ASSERT_TRUE(session_->Tap(std::string(kGuide) + "skipBtn"));
    session_->Frames(2);
    EXPECT_EQ(record().TutorialIndex, 23);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MenuScene");
}

// How the tutorial can end early, at a step, in a first run and in a replay.
struct EndCase {
    // Becomes the suffix of the test's name, so it must be unique and made only of letters, digits
    // or underscores.
    const char* name;
    int32_t atStep;
    // Handed to Open(): in the cases below 0 gives a first run and 23 a replay.
    int32_t recordBefore;
    enum How { Skip, BackButton, BackKey } how;
    // One past the last step, 22, after a first run; a replay keeps its 23.
    int32_t recordAfter;
};

class TutorialEnds : public TutorialTest, public ::testing::WithParamInterface<EndCase> {};

// Reaches the wanted step, leaves in the given way and expects the menu each time. In a first run
// an early exit writes the same 22 as finishing does.
TEST_P(TutorialEnds, AtTheStepTheRecordTakesTheHandOverUnlessReplaying) {
    const EndCase& c = GetParam();
    Open(c.recordBefore);
    // Steps from 4 on lie behind the bet and the spin, which ReachStep4() takes care of; the
    // earlier steps used here need only Next.
    if (c.atStep >= 4) {
        ReachStep4();
        AdvanceTo(c.atStep);
    } else {
        NextUntil(c.atStep);
    }
    // Makes sure the exit is tried at the step the case names, since the record afterwards would
    // not show where it happened.
    ASSERT_EQ(step(), c.atStep);
    switch (c.how) {
        case EndCase::Skip:
            ASSERT_TRUE(session_->Tap(std::string(kGuide) + "skipBtn"));
            break;
        case EndCase::BackButton:
            ASSERT_TRUE(session_->Tap("Canvas/InfoParent/backBtn"));
            break;
        case EndCase::BackKey:
            session_->Back();
            break;
    }
    session_->Frames(2);
    EXPECT_EQ(record().TutorialIndex, c.recordAfter);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MenuScene");
}

// No back key case uses step 0 or 21, because there the key acts as Next instead of leaving.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialEnds,
    ::testing::Values(EndCase{"SkipAtTheStart", 0, 0, EndCase::Skip, 22},
                      EndCase{"SkipWhileBetting", 2, 0, EndCase::Skip, 22},
                      EndCase{"BackButtonAtTheBackButtonStep", 1, 0, EndCase::BackButton, 22},
                      EndCase{"BackKeyAtTheNumbers", 5, 0, EndCase::BackKey, 22},
                      EndCase{"BackKeyInADemonstration", 12, 0, EndCase::BackKey, 22},
                      EndCase{"ReplaySkipped", 6, 23, EndCase::Skip, 23},
                      EndCase{"ReplayLeftByTheBackButton", 2, 23, EndCase::BackButton, 23},
                      EndCase{"ReplayBackKey", 9, 23, EndCase::BackKey, 23}),
    [](const auto& p) { return std::string(p.param.name); });

// At both ends the back key does what Next does: from step 0 it goes to 1, and from 21 it
// finishes. The steps between are covered by the back key cases above.
TEST_F(TutorialTest, TheBackKeyMovesOnAtTheFirstAndLastStepAndEndsAtTheOthers) {
    Open();
    session_->Back();
    EXPECT_EQ(step(), 1) << "at the first step the back key is Next";
    EXPECT_TRUE(GuideOpen());
    ReachStep4();
    AdvanceTo(Last());
    session_->Back();
    session_->Frames(2);
    EXPECT_FALSE(GuideOpen()) << "at the last step Next finishes";
    EXPECT_EQ(record().TutorialIndex, Last() + 1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MenuScene");
}

// Walks the 13 demonstrations, steps 8 to 20, on one timeline: locked at the start, still locked
// at about 1.7 s, open with the chip on its target by about 1.9 s.
TEST_F(TutorialTest, EachDemonstrationFliesAChipToItsTargetAndLocksNextUntilItLands) {
    Open();
    ReachStep4();
    AdvanceTo(8);
    const auto& steps = config_->TutorialItemList;
    for (int32_t s = 8; s <= 20; ++s) {
        const std::string target = steps[static_cast<size_t>(s)].Target;
        SCOPED_TRACE(target);
        ASSERT_EQ(step(), s);
        EXPECT_FALSE(game::TutorialPanel::Instance->canClick);
        session_->Wait(1.6);
        // This press must be dropped, not held back, or the step would move on by itself once the
        // lock opens.
        Next();  // pressed 1.7 s after the step began
        EXPECT_EQ(step(), s) << "Next is locked for 1.8 s";
        // The highlighted spots must be those CalcClickArea() gives for the same target, in
        // whatever order.
        EXPECT_THAT(scene_->showList, UnorderedElementsAreArray(game::CalcClickArea(target)));
        session_->Wait(0.2);
        EXPECT_TRUE(game::TutorialPanel::Instance->canClick);
        engine::Node* chip = scene_->MoveLayerObjects["1chip"];
        const engine::Vector3 at = chip->rect().position();
        const engine::Vector3 spot = scene_->ColliderLayerObjects[target]->rect().position();
        EXPECT_NEAR(at.x, spot.x, 0.5f);
        EXPECT_NEAR(at.y, spot.y, 0.5f);
        Next();
    }
    EXPECT_EQ(step(), 21);
    // One chip serves all the demonstrations, and leaving the last of them hides it.
    EXPECT_FALSE(scene_->MoveLayerObjects["1chip"]->activeSelf());
    EXPECT_THAT(Lit(), IsEmpty());
    EXPECT_EQ(Sounds("Audios/bet"), 1 + 13) << "the bet on red, then each landing";
}

// Tells the two clocks apart by registering a dialog that stops game time: whatever still moves
// then runs on real time.
TEST_F(TutorialTest, HighlightsBlinkOnGameTimeWhilePulsesAndFlightsRunOnRealTime) {
    Open();
    Next();
    ASSERT_EQ(step(), 1);
    // A dialog that stands the game still.
    back_->Register("SettingPanel", 0, nullptr);
    session_->Wait(0.25);
    EXPECT_GT(scene_->BackBtn->rect().localScale.x, 1.05f) << "the back button pulses on";
    back_->UnRegister("SettingPanel");
    Next();
    ASSERT_EQ(step(), 2);
    session_->Frames(1);
    const std::vector<std::string> red = {game::MaskName(std::string("red"))};
    EXPECT_THAT(Lit(), ElementsAreArray(red));
    // A mask is lit for half a second and dark for the next half: lit at the start, dark at 0.6 s,
    // lit again at 1.1 s.
    session_->Wait(0.6);
    EXPECT_THAT(Lit(), IsEmpty()) << "off after half a second";
    session_->Wait(0.5);
    EXPECT_THAT(Lit(), ElementsAreArray(red)) << "and on again";
    back_->Register("SettingPanel", 0, nullptr);
    const engine::Vector3 handBefore = Find("Canvas/Hand")->rect().position();
    // With game time running this would reach 1.7 s, in the dark half, so a mask still lit shows
    // that the blink has stopped.
    session_->Wait(0.6);
    EXPECT_THAT(Lit(), ElementsAreArray(red)) << "blinking stands still with game time";
    const engine::Vector3 handAfter = Find("Canvas/Hand")->rect().position();
    EXPECT_GT(std::abs(handAfter.x - handBefore.x) + std::abs(handAfter.y - handBefore.y), 5.f)
        << "the hand moves on";
}

TEST_F(TutorialTest, TheNumbersAndTheOutsideBetsBlinkInTurn) {
    Open();
    ReachStep4();
    session_->Wait(1.0);
    std::vector<std::string> all;
    // The numbers are expected in their order round the wheel, not in counting order, and the
    // matcher below checks that order.
    for (int32_t n : game::Wheel::American().Order())
        all.push_back(game::MaskName(n));
    EXPECT_THAT(scene_->showList, ElementsAreArray(all));
    AdvanceTo(6);
    std::vector<std::string> outside;
    for (const char* k : {"odd", "even", "18_1", "18_19", "column_1", "column_13", "column_25",
                          "row_1", "row_2", "row_3", "red", "black"})
        outside.push_back(game::MaskName(std::string(k)));
    EXPECT_THAT(scene_->showList, ElementsAreArray(outside));
    // After the cycle under way when the step began, every one of them and nothing else is
    // lit within a second.
    session_->Wait(1.0);
    std::vector<std::string> seen;
    // Not every mask need be lit at once, so each frame adds those not seen yet. The cycle may be
    // caught at any point, so the comparison ignores order.
    for (int i = 0; i < 30; ++i) {
        session_->Frames(1);
        for (const std::string& m : Lit())
            if (std::find(seen.begin(), seen.end(), m) == seen.end()) seen.push_back(m);
    }
    EXPECT_THAT(seen, UnorderedElementsAreArray(outside));
}

// Calls Init() with 22 when the last item is 21: an index past the list must end the tutorial just
// as Next does at the last step.
TEST_F(TutorialTest, AStepPastTheLastFinishes) {
    Open();
    game::TutorialPanel::Instance->Init(Last() + 1);
    session_->Frames(2);
    EXPECT_FALSE(GuideOpen());
    EXPECT_EQ(record().TutorialIndex, Last() + 1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MenuScene");
}

}  // namespace
}  // namespace p38tutorial

namespace p38tutorial {
namespace {

class TutorialLanguages : public TutorialTest, public ::testing::WithParamInterface<const char*> {};

// Takes the expected texts straight from the language's own file and not through the language
// service, so a wrong lookup cannot hide on both sides.
TEST_P(TutorialLanguages, TheGuideShowsTheStepsInThePlayersLanguage) {
    const std::string language = GetParam();
    const auto text = engine::Resources::LoadText("Localization/" + language + "/Common");
    ASSERT_TRUE(text);
    const auto file = nlohmann::json::parse(*text);
    // The record and the refresh come before Open(), so that the guide is in this language from
    // its first page.
    record().Language = language;
    game::LanguageService::Refresh();
    Open();
    EXPECT_EQ(TextOf(std::string(kGuide) + "FirstPanel/card/Text"), file["Tutorial0.Desc"]);
    EXPECT_EQ(TextOf(std::string(kGuide) + "skipBtn/label"), file["Tutorial.Skip"]);
    Next();
    EXPECT_EQ(TextOf(std::string(kGuide) + "NextPanel/title"), file["Tutorial1.Title"]);
    EXPECT_EQ(TextOf(std::string(kGuide) + "NextPanel/desc"), file["Tutorial1.Desc"]);
    EXPECT_EQ(TextOf(std::string(kGuide) + "NextPanel/nextBtn/label"), file["Tutorial.Next"]);
}

INSTANTIATE_TEST_SUITE_P(All, TutorialLanguages,
                         ::testing::Values("English", "Chinese", "Traditional"));

}  // namespace
}  // namespace p38tutorial
