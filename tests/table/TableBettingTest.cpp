// Betting at the table: taps and drags onto spots, stacks, moving and removing them, clear,
// rebet, the limit and balance checks, and input that must change nothing.
#include <gtest/gtest.h>

#include "TableSceneFixture.h"
#include "engine/core/Debugger.h"
#include "game/table/TableSceneError.h"
#include "game/table/TrayLabel.h"

namespace p38test {
namespace {

using game::UserAction;

std::vector<std::string> Keys(const std::vector<UserAction>& actions) {
    std::vector<std::string> out;
    for (const auto& a : actions)
        out.push_back(a.Action + ":" + std::to_string(a.Bet));
    return out;
}

std::vector<std::string> StackKeys(const std::vector<game::BetInfo*>& stacks) {
    std::vector<std::string> out;
    for (const auto* s : stacks)
        out.push_back(s->userAction.Action + ":" + std::to_string(s->userAction.Bet));
    return out;
}

TEST_F(TableTest, OpensWithTheRoomsTrayAndNothingBet) {
    EXPECT_EQ(table_->playModeId, 1);
    EXPECT_EQ(table_->xmlPlayMode->MaxBet, 5000);
    const char* labels[] = {"10", "50", "100", "500", "1K"};
    for (int i = 1; i <= 5; ++i) {
        auto* t = engine::World::Find(TrayPath(i) + "/Text")->GetComponent<engine::Text>();
        EXPECT_EQ(t->text, labels[i - 1]);
    }
    EXPECT_FALSE(table_->SpinBtn->interactable);
    EXPECT_FALSE(table_->ClearBetBtn->interactable);
    EXPECT_FALSE(table_->ResetBtn->interactable);
    EXPECT_FALSE(Visible("Canvas/MoveLayer/1chip"));
    EXPECT_FALSE(Visible("Canvas/TableParent/MaskLayer/mask_red"));
    EXPECT_EQ(engine::World::Find("Canvas/TableParent")->GetChild(0)->name(), "bg");
    // The tray hops in and the ring shows when the last chip lands (1.5 s).
    session_->Wait(1.6);
    EXPECT_TRUE(Visible(TrayPath(1) + "/selectBg"));
    EXPECT_EQ(PlayedSounds().front(), "Audios/betdownplease_f");
    // The history strip starts with random numbers that become the room's history.
    EXPECT_EQ(ledger().HistoryList[1].size(), 5u);
}

TEST(TrayLabelTest, WholeThousandsAndMillions) {
    struct Case {
        int32_t value;
        const char* label;
    } cases[] = {{999, "999"}, {1000, "1K"}, {2500, "2K"}, {999999, "999K"}, {1000000, "1M"}};
    for (const auto& c : cases)
        EXPECT_EQ(game::TrayLabel(c.value), c.label) << c.value;
    EXPECT_EQ(game::TotalBetText(1234567), "1,234,567");
    EXPECT_EQ(game::TotalBetText(0), "0");
}

TEST_F(TableTest, TapsStackOnOneSpotAndLowerTheShownBalance) {
    PickChip(3);  // 100
    TapSpot("red");
    TapSpot("red");
    ASSERT_EQ(table_->Bets.BetInfos.size(), 1u);
    EXPECT_EQ(table_->Bets.BetInfos[0]->userAction.Bet, 200);
    EXPECT_EQ(Keys(table_->Bets.UserActions), (std::vector<std::string>{"red:100", "red:100"}));
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 200);
    EXPECT_EQ(table_->totalBet(), 200);
    EXPECT_EQ(table_->fakePlayerChip(), kStartChips - 200);
    EXPECT_EQ(record().PlayerChip, kStartChips);  // nothing taken before the spin
    EXPECT_EQ(table_->UserTotalBetMoneyText->text, "200");
    EXPECT_TRUE(table_->SpinBtn->interactable);
    EXPECT_TRUE(table_->ClearBetBtn->interactable);
    // The amount label shows for about a second after each change.
    EXPECT_TRUE(Visible("Canvas/MoveLayer/stack_red/numbg"));
    EXPECT_EQ(engine::World::Find("Canvas/MoveLayer/stack_red/numbg/betNum")
                  ->GetComponent<engine::Text>()
                  ->text,
              "200");
    session_->Wait(1.2);
    EXPECT_FALSE(Visible("Canvas/MoveLayer/stack_red/numbg"));
    // The tap lit the spot's squares, hidden again after 0.5 s.
    EXPECT_FALSE(Visible("Canvas/TableParent/MaskLayer/mask_red"));
}

TEST_F(TableTest, DraggedChipLandsOnTheSpotUnderIt) {
    DragChip(2, "1_17");
    ASSERT_EQ(table_->Bets.BetInfos.size(), 1u);
    EXPECT_EQ(StackKeys(table_->Bets.BetInfos), (std::vector<std::string>{"1_17:50"}));
    EXPECT_EQ(table_->Bets.BetInfos[0]->BetNum, (std::vector<std::string>{"mask_17"}));
    EXPECT_EQ(table_->currentBetIndex, 1);
    // The drag chip went home hidden; the stack sits on the spot.
    EXPECT_FALSE(Visible("Canvas/MoveLayer/2chip"));
    const auto spot = Centre(SpotPath("1_17"));
    const auto stack = Centre("Canvas/MoveLayer/stack_1_17");
    EXPECT_NEAR(stack.x, spot.x, 0.5);
    EXPECT_NEAR(stack.y, spot.y, 0.5);
    // Dropped on nothing or back on the tray: nothing placed.
    ASSERT_TRUE(session_->Drag(TrayPath(2), TrayPath(4)));
    session_->Frames(1);
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 50);
}

// A quick flick, or a frame slower than the finger: the press and the finger's first moves
// arrive in one frame, already off the tray chip. The chip pressed is the one picked, and it
// lands where the finger lifts.
TEST_F(TableTest, AFlickPicksTheChipWhereTheFingerWentDown) {
    const engine::Vector2 from = Centre(TrayPath(2)), to = Centre(SpotPath("1_17"));
    engine::Input::QueuePointerDown(from);
    for (float f : {0.3f, 0.6f})
        engine::Input::QueuePointerMove(
            {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    session_->Frames(1);
    engine::Input::QueuePointerMove(to);
    engine::Input::QueuePointerUp(to);
    session_->Frames(3);
    EXPECT_EQ(StackKeys(table_->Bets.BetInfos), (std::vector<std::string>{"1_17:50"}));
}

// A mouse clicked faster than the frames (a slow frame, a quick player): the tray chip and two
// spots, with the pointer's travel between the clicks, all before the next frame. Each click
// counts once, where it was made: where the pointer went after a release is not where the
// chip pressed before it was let go.
TEST_F(TableTest, MouseClicksFasterThanTheFramesCountOnceEach) {
    for (const std::string& path : {TrayPath(1), SpotPath("1_17"), SpotPath("red")}) {
        const engine::Vector2 at = Centre(path);
        engine::Input::QueuePointerMove(at);
        engine::Input::QueuePointerDown(at);
        engine::Input::QueuePointerUp(at);
    }
    session_->Frames(8);
    EXPECT_EQ(StackKeys(table_->Bets.BetInfos), (std::vector<std::string>{"1_17:10", "red:10"}));
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 20);
}

// A stack covers most of its spot on a phone: a tap on it bets the selected chip there as a
// tap on the spot does, also after drags (the picked tray chip stands raised above its drag
// chip, which still starts under the finger).
TEST_F(TableTest, ATapOnAStackBetsOnItsSpot) {
    DragChip(2, "red");
    DragChip(2, "1_17");  // from the raised tray chip: it lands under the finger all the same
    PickChip(3);          // 100
    ASSERT_TRUE(session_->Tap("Canvas/MoveLayer/stack_red"));
    session_->Frames(1);
    EXPECT_EQ(StackKeys(table_->Bets.BetInfos), (std::vector<std::string>{"red:150", "1_17:50"}));
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 200);
}

TEST_F(TableTest, MovedStackMergesIntoTheStackOnTheTargetSpot) {
    PickChip(3);
    for (int i = 0; i < 3; ++i)
        TapSpot("red");
    TapSpot("black");
    DragStack("red", Centre(SpotPath("black")));
    EXPECT_EQ(StackKeys(table_->Bets.BetInfos), (std::vector<std::string>{"black:400"}));
    EXPECT_EQ(Keys(table_->Bets.UserActions),
              (std::vector<std::string>{"black:100", "black:100", "black:100", "black:100"}));
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 400);
    session_->Frames(1);
    EXPECT_EQ(engine::World::Find("Canvas/MoveLayer/stack_red"), nullptr);
}

TEST_F(TableTest, MovedStackOntoAnEmptySpotIsReKeyedAndMovedToTheEnd) {
    PickChip(1);
    TapSpot("odd");
    TapSpot("red");
    TapSpot("odd");
    DragStack("odd", Centre(SpotPath("1_5")));
    EXPECT_EQ(StackKeys(table_->Bets.BetInfos), (std::vector<std::string>{"1_5:20", "red:10"}));
    EXPECT_EQ(Keys(table_->Bets.UserActions),
              (std::vector<std::string>{"red:10", "1_5:10", "1_5:10"}));
    EXPECT_EQ(table_->Bets.BetInfos[0]->BetNum, (std::vector<std::string>{"mask_5"}));
    // Back on its own spot: nothing changes.
    DragStack("1_5", Centre(SpotPath("1_5")));
    EXPECT_EQ(StackKeys(table_->Bets.BetInfos), (std::vector<std::string>{"1_5:20", "red:10"}));
    EXPECT_TRUE(Visible("Canvas/MoveLayer/stack_1_5"));
}

TEST_F(TableTest, StackDraggedOntoTheTrayIsRemovedAndTheButtonsFollow) {
    PickChip(3);
    for (int i = 0; i < 3; ++i)
        TapSpot("red");
    DragStack("red", Centre(TrayPath(3)));
    EXPECT_TRUE(table_->Bets.BetInfos.empty());
    EXPECT_TRUE(table_->Bets.UserActions.empty());
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 0);
    EXPECT_EQ(table_->fakePlayerChip(), kStartChips);
    EXPECT_FALSE(table_->SpinBtn->interactable);
    EXPECT_FALSE(table_->ClearBetBtn->interactable);
}

TEST_F(TableTest, LimitNoticeForTapsAndForDragsDroppedAnywhere) {
    PickChip(5);  // 1000
    for (int i = 0; i < 5; ++i)
        TapSpot("1_" + std::to_string(i));
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 5000);
    EXPECT_TRUE(table_->alerts.empty());
    TapSpot("red");
    EXPECT_EQ(table_->alerts, (std::vector<int>{0}));
    // A drag that would pass the limit shows it even when dropped on nothing.
    ASSERT_TRUE(session_->Drag(TrayPath(1), TrayPath(1)));
    session_->Frames(1);
    EXPECT_EQ(table_->alerts, (std::vector<int>{0, 0}));
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 5000);
}

TEST_F(TableTest, NotEnoughChipsTipOnPickAndNoticeOnTap) {
    record().PlayerChip = 40;
    // Picking 50 shows the tip and greys the chip until release; nothing is dragged.
    engine::Input::QueuePointerDown(Centre(TrayPath(2)));
    session_->Frames(1);
    EXPECT_TRUE(table_->notEnough);
    EXPECT_TRUE(Visible("Canvas/TableParent/chipBg/notEnoughTips"));
    EXPECT_EQ(table_->ChipBtns["2chip"]->color.r, 128);
    EXPECT_FALSE(table_->canmove);
    engine::Input::QueuePointerUp(Centre(TrayPath(2)));
    session_->Frames(1);
    EXPECT_FALSE(Visible("Canvas/TableParent/chipBg/notEnoughTips"));
    EXPECT_EQ(table_->ChipBtns["2chip"]->color.r, 255);
    // The chip stays selected: a tap now asks for more chips.
    TapSpot("red");
    EXPECT_EQ(table_->alerts, (std::vector<int>{1}));
    EXPECT_TRUE(table_->Bets.BetInfos.empty());
    // 10 drags.
    DragChip(1, "red");
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 10);
}

TEST_F(TableTest, ClearTakesEverythingOff) {
    PickChip(2);
    TapSpot("red");
    TapSpot("1_3");
    ASSERT_TRUE(session_->Tap("Canvas/TableParent/clearbetBtn"));
    EXPECT_TRUE(table_->Bets.BetInfos.empty());
    EXPECT_TRUE(table_->Bets.UserActions.empty());
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 0);
    EXPECT_EQ(table_->totalBet(), 0);
    EXPECT_EQ(table_->UserTotalBetMoneyText->text, "0");
    EXPECT_FALSE(table_->SpinBtn->interactable);
}

TEST_F(TableTest, RebetReplaysTheLastBetsFromLastToFirst) {
    PickChip(2);
    TapSpot("1_0");
    TapSpot("red");
    TapSpot("1_0");
    SpinTo(32);  // red: the red stack wins, 1_0 loses
    RunRound();
    EXPECT_TRUE(table_->ResetBtn->interactable);
    ASSERT_TRUE(session_->Tap("Canvas/TableParent/rebetBtn"));
    // The "1_0" entry placed last comes back first.
    EXPECT_EQ(StackKeys(table_->Bets.BetInfos), (std::vector<std::string>{"1_0:100", "red:50"}));
    EXPECT_EQ(Keys(table_->Bets.UserActions),
              (std::vector<std::string>{"1_0:50", "red:50", "1_0:50"}));
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 150);
    EXPECT_EQ(table_->totalBet(), 150);
}

TEST_F(TableTest, RebetWithTooFewChipsDisablesItselfAndLeavesTheTableCleared) {
    PickChip(5);
    TapSpot("1_0");
    SpinTo(5);
    RunRound();
    // The balance has fallen below the last total (1000) since the round.
    record().PlayerChip = 900;
    PickChip(1);
    TapSpot("odd");
    EXPECT_FALSE(table_->ResetBtn->interactable) << "it looks as it would answer";
    table_->OnBaseClick(8);  // pressed all the same
    EXPECT_TRUE(table_->Bets.BetInfos.empty());
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 0);
    EXPECT_FALSE(table_->ResetBtn->interactable);
    // The round's closing wait also leaves it off when the balance is short.
    EXPECT_EQ(table_->Bets.LastUserTotalBetMoney, 1000);
}

TEST_F(TableTest, InputWhileTheWheelTurnsChangesNothing) {
    PickChip(2);
    TapSpot("red");
    Spin();
    session_->Wait(1.5);
    TapSpot("black");
    ASSERT_TRUE(session_->Drag(TrayPath(1), SpotPath("odd")));
    ASSERT_TRUE(session_->Tap("Canvas/TableParent/clearbetBtn"));
    session_->Frames(1);
    EXPECT_EQ(StackKeys(table_->Bets.BetInfos), (std::vector<std::string>{"red:50"}));
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 50);
    EXPECT_FALSE(table_->canmove);
}

TEST_F(TableTest, PointerOffScreenChangesNothing) {
    engine::Input::QueuePointerDown({-50, -50});
    session_->Frames(1);
    engine::Input::QueuePointerUp({-50, -50});
    session_->Frames(1);
    EXPECT_FALSE(table_->canmove);
    EXPECT_TRUE(table_->Bets.BetInfos.empty());
}

TEST_F(TableTest, SceneAndRoomErrorsAreRaised) {
    EXPECT_THROW(table_->BetSth("1_99_nothing", 10, {}), game::TableSceneError);
    EXPECT_THROW(table_->BetSth("red", 77, {}), game::TableSceneError);  // no such chip value
    EXPECT_TRUE(table_->Bets.UserActions.empty());
    // A drag chip missing from the move layer.
    engine::World::Find("Canvas/MoveLayer/3chip")->SetName("chip3");
    EXPECT_THROW(table_->Init(), game::TableSceneError);
}

TEST_F(TableTest, RoomWithFewerThanFiveChipsIsRefused) {
    engine::LogCapture log;
    Open(1280, 720, "10_50_100_500");
    EXPECT_EQ(table_->xmlPlayMode, nullptr);
    EXPECT_TRUE(log.Contains("five are needed"));
}

TEST_F(TableTest, MaskWithNoSquareIsLoggedAndTheRestStillLight) {
    engine::LogCapture log;
    table_->ShowArea({"mask_red", "mask_nowhere", "mask_1"});
    EXPECT_TRUE(Visible("Canvas/TableParent/MaskLayer/mask_red"));
    EXPECT_TRUE(Visible("Canvas/TableParent/MaskLayer/mask_1"));
    EXPECT_TRUE(log.Contains("###:Error Show Area mask_nowhere"));
}

}  // namespace
}  // namespace p38test

namespace p38test {
namespace {

// Other screen shapes: the drag chips shift right on screens wider than 16:9 (as the tray
// does), and a drag follows the finger in layout units (pointer moves times the ratio).
TEST_F(TableTest, DragsFollowTheFingerOnEveryScreenShape) {
    struct Case {
        int width, height;
        float shift;  // (1 - RatioScreen_Original) * 787 when below 1, else 0
        float ratio;
    } cases[] = {{1280, 720, 0, 1},
                 {1440, 720, 787.f / 9, 1},
                 {960, 720, 0, 4.f / 3},
                 {2560, 1440, 0, 0.5f}};
    for (const Case& c : cases) {
        Open(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_NEAR(table_->ratio, c.ratio, 1e-4);
        // The fixture put each drag chip over its tray chip before the table opened.
        engine::Node* tray = engine::World::Find(TrayPath(2));
        engine::Node* drag = table_->MoveLayerObjects["2chip"];
        const float before =
            drag->parent()->rect().InverseTransformPoint(tray->rect().position()).x;
        EXPECT_NEAR(table_->MoveLayerPos["2chip"].x - before, c.shift, 0.05);
        // Undo the shift for the drag check: this fixture's tray does not move.
        engine::Vector3 home = table_->MoveLayerPos["2chip"];
        home.x -= c.shift;
        table_->MoveLayerPos["2chip"] = home;
        drag->rect().SetLocalPosition(home);
        DragChip(2, "1_20");
        ASSERT_EQ(table_->Bets.BetInfos.size(), 1u);
        const auto spot = Centre(SpotPath("1_20"));
        const auto stack = Centre("Canvas/MoveLayer/stack_1_20");
        EXPECT_NEAR(stack.x, spot.x, 1.0);
        EXPECT_NEAR(stack.y, spot.y, 1.0);
    }
}

}  // namespace
}  // namespace p38test
