// The table tools: undo and double through the same limit and balance checks as a chip,
// neighbour bets of the racetrack against the wheel order, and the tools on the shipped scene.
#include <gtest/gtest.h>

#include "RealTableSceneFixture.h"
#include "game/table/Racetrack.h"
#include "game/table/TableTools.h"

namespace p38test {
namespace {

using game::UserAction;

// Flattens placed chips to "spot:bet" strings in tap order, so one comparison covers spot, amount
// and order, and a failure prints the whole list.
std::vector<std::string> Actions(const std::vector<UserAction>& actions) {
    std::vector<std::string> out;
    for (const auto& a : actions)
        out.push_back(a.Action + ":" + std::to_string(a.Bet));
    return out;
}

// Anything but the four named values maps to tray 5, so a case must bet one of the five
// denominations to pick the tray it means.
int TrayOf(int32_t chip) {  // the fixture's room: 10, 50, 100, 500, 1000
    switch (chip) {
        case 10:
            return 1;
        case 50:
            return 2;
        case 100:
            return 3;
        case 500:
            return 4;
        default:
            return 5;
    }
}

// Compares a hand-written table of keys first, then sweeps the whole wheel for the general rule. A
// key is "1_" plus the pocket number, and the list runs in wheel order with the asked number in
// the middle.
TEST(RacetrackTest, NeighbourKeysFollowTheWheelAndWrapRound) {
    struct Case {
        // Valid input is a pocket from 0 to 37 with 1 to 4 neighbours a side. The last four cases
        // step just outside each bound and expect an empty list.
        int32_t num, n;
        std::vector<std::string> keys;
    } cases[] = {
        {0, 1, {"1_2", "1_0", "1_28"}},                  // 0 opens the wheel: 2 precedes it
        {2, 2, {"1_35", "1_14", "1_2", "1_0", "1_28"}},  // 2 closes it
        {37, 1, {"1_1", "1_37", "1_27"}},                // 00 is 37
        {37, 4, {"1_24", "1_36", "1_13", "1_1", "1_37", "1_27", "1_10", "1_25", "1_29"}},
        {5, 3, {"1_20", "1_32", "1_17", "1_5", "1_22", "1_34", "1_15"}},
        {14, 4, {"1_16", "1_4", "1_23", "1_35", "1_14", "1_2", "1_0", "1_28", "1_9"}},
        {38, 1, {}},
        {-1, 2, {}},
        {5, 0, {}},
        {5, 5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::NeighbourKeys(c.num, c.n, game::Wheel::American()), c.keys)
            << c.num << " n " << c.n;
    // Every pocket and count: 2n + 1 consecutive wheel places centred on the number, each a
    // straight-up spot of the layout.
    const auto& layout = game::Wheel::American().LayoutKeys();
    for (int32_t num = 0; num < game::Wheel::American().PocketCount(); ++num) {
        for (int32_t n = 1; n <= 4; ++n) {
            const auto nums = game::NeighbourNumbers(num, n, game::Wheel::American());
            // Stops the test on a wrong count, because the next line indexes the middle element.
            // For n = 4 the list holds 9 numbers and the centre is at index 4.
            ASSERT_EQ(nums.size(), static_cast<size_t>(2 * n + 1));
            EXPECT_EQ(nums[static_cast<size_t>(n)], num);
            // Each number must sit one wheel place after the one before it. The modulo covers the
            // seam: 2 is at index 37, and (37 + 1) % 38 gives 0, the index of pocket 0.
            for (size_t i = 1; i < nums.size(); ++i)
                EXPECT_EQ((game::Wheel::American().WheelIndexOf(nums[i - 1]) + 1) %
                              game::Wheel::American().PocketCount(),
                          game::Wheel::American().WheelIndexOf(nums[i]));
            for (const auto& key : game::NeighbourKeys(num, n, game::Wheel::American()))
                EXPECT_NE(std::find(layout.begin(), layout.end(), key), layout.end()) << key;
        }
    }
}

// Each case taps chips down, runs one tool, then checks the chip list and every figure derived
// from it. The limit is 5000 for the whole table: 2500 doubles onto it exactly, while 2510 would
// make 5020 and is refused.
TEST_F(TableTest, UndoAndDoubleAtTheLimitAndAtTheBalance) {
    enum Op { Undo, Double };
    struct Case {
        const char* name;
        int64_t balance;
        std::vector<UserAction> placed;  // tapped chip by chip
        Op op;
        // What the tool returns: false both for a refused double and for an empty table, where no
        // notice appears either.
        bool done;
        // Notices raised by the tool alone: 0 for the table limit, 1 for the balance. With 2600
        // placed from 4000, doubling to 5200 breaks both, and just the balance notice is expected.
        std::vector<int> alerts;
        // Doubling appends a second copy of the chips in their original order instead of raising
        // the amounts, and a refused double leaves the list as it was.
        std::vector<std::string> after;
    } cases[] = {
        {"double under the limit",
         10000,
         {{"red", 1000}, {"1_7", 500}},
         Double,
         true,
         {},
         {"red:1000", "1_7:500", "red:1000", "1_7:500"}},
        {"double onto the limit exactly",
         10000,
         {{"red", 1000}, {"red", 1000}, {"1_7", 500}},
         Double,
         true,
         {},
         {"red:1000", "red:1000", "1_7:500", "red:1000", "red:1000", "1_7:500"}},
        {"double past the limit",
         10000,
         {{"red", 1000}, {"red", 1000}, {"1_7", 500}, {"odd", 10}},
         Double,
         false,
         {0},
         {"red:1000", "red:1000", "1_7:500", "odd:10"}},
        {"double to the last chip of the balance",
         2000,
         {{"red", 1000}},
         Double,
         true,
         {},
         {"red:1000", "red:1000"}},
        {"double past the balance", 1900, {{"red", 1000}}, Double, false, {1}, {"red:1000"}},
        {"past both: the balance notice, as for a chip",
         4000,
         {{"red", 1000}, {"red", 1000}, {"black", 500}, {"odd", 100}},
         Double,
         false,
         {1},
         {"red:1000", "red:1000", "black:500", "odd:100"}},
        {"double on an empty table", 10000, {}, Double, false, {}, {}},
        {"undo the last chip of a stack",
         10000,
         {{"red", 100}, {"1_7", 10}, {"red", 500}},
         Undo,
         true,
         {},
         {"red:100", "1_7:10"}},
        {"undo at the limit",
         10000,
         {{"red", 1000}, {"red", 1000}, {"red", 1000}, {"red", 1000}, {"red", 1000}},
         Undo,
         true,
         {},
         {"red:1000", "red:1000", "red:1000", "red:1000"}},
        {"undo on an empty table", 10000, {}, Undo, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one table, so the bets of the previous case must go before the next
        // balance and chips are set up.
        table_->Bets.ClearBets();
        record().PlayerChip = c.balance;
        for (const UserAction& a : c.placed) {
            PickChip(TrayOf(a.Bet));
            TapSpot(a.Action);
        }
        // Proves that no chip was refused during setup; otherwise the tool would run on a
        // different table from the one the case describes.
        ASSERT_EQ(table_->Bets.UserActions.size(), c.placed.size());
        // Drops anything raised while placing, so the comparison below sees the tool's own
        // notices.
        table_->alerts.clear();
        const bool done = c.op == Undo ? table_->Bets.UndoLastChip() : table_->Bets.DoubleBets();
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(table_->alerts, c.alerts);
        EXPECT_EQ(Actions(table_->Bets.UserActions), c.after);
        // Sums the chip list independently, as the reference for the running total, the displayed
        // bet, the displayed balance and the stacks.
        int64_t total = 0;
        for (const auto& a : table_->Bets.UserActions)
            total += a.Bet;
        EXPECT_EQ(table_->Bets.UserTotalBetMoney, total);
        EXPECT_EQ(table_->totalBet(), total);
        EXPECT_EQ(table_->fakePlayerChip(), c.balance - total);
        // Stacks merge the chips of one spot, so their sum shows whether undo reached them too:
        // red with 100 and 500 must fall back to 100.
        int64_t stacked = 0;
        for (const auto* s : table_->Bets.BetInfos)
            stacked += s->userAction.Bet;
        EXPECT_EQ(stacked, total);
        EXPECT_EQ(table_->SpinBtn->interactable, total > 0);
    }
}

// The bets are 100 and 10 on red and 10 on 1_7, 120 in all and 240 once doubled. Undo takes the
// copies off one chip at a time from the end, so a double needs three undos here, not one.
TEST_F(TableTest, UndoRepeatsBackToAnEmptyTable) {
    PickChip(3);
    TapSpot("red");
    PickChip(1);
    TapSpot("red");
    TapSpot("1_7");
    ASSERT_TRUE(table_->Bets.DoubleBets());
    ASSERT_EQ(table_->Bets.UserActions.size(), 6u);
    std::vector<int32_t> totals;
    // Undo returns false once no chip is left, which ends the loop. The recorded totals therefore
    // finish with 0.
    while (table_->Bets.UndoLastChip())
        totals.push_back(table_->Bets.UserTotalBetMoney);
    EXPECT_EQ(totals, (std::vector<int32_t>{230, 220, 120, 110, 100, 0}));
    // A stack that loses its last chip has to leave the list, not stay behind with a zero bet.
    EXPECT_TRUE(table_->Bets.BetInfos.empty());
    EXPECT_EQ(table_->fakePlayerChip(), kStartChips);
    EXPECT_FALSE(table_->SpinBtn->interactable);
    EXPECT_FALSE(table_->ClearBetBtn->interactable);
}

// The stack's picture must follow its newest remaining chip: 100 from tray 3, then 1000 from tray
// 5, shows "5chip" until undo brings back "3chip" and the amount 100.
TEST_F(TableTest, UndoShowsTheChipNowOnTopOfTheStack) {
    PickChip(3);
    TapSpot("red");
    PickChip(5);
    TapSpot("red");
    ASSERT_EQ(table_->Bets.BetInfos[0]->lastMoveName, "5chip");
    ASSERT_TRUE(table_->Bets.UndoLastChip());
    ASSERT_EQ(table_->Bets.BetInfos.size(), 1u);
    EXPECT_EQ(table_->Bets.BetInfos[0]->userAction.Bet, 100);
    EXPECT_EQ(table_->Bets.BetInfos[0]->lastMoveName, "3chip");
}

TEST_F(TableTest, ToolsDoNothingWhileTheWheelTurns) {
    PickChip(3);
    TapSpot("red");
    ASSERT_TRUE(session_->Tap("Canvas/TableParent/spinBtn"));
    // Without a running spin the refusals below would prove nothing, since undo and double would
    // have a chip to work on.
    ASSERT_TRUE(table_->Round.startRoll);
    table_->alerts.clear();
    EXPECT_FALSE(table_->Bets.UndoLastChip());
    EXPECT_FALSE(table_->Bets.DoubleBets());
    // Direct placement, the call that takes a list of spots and one amount, is refused during a
    // spin as well. All three refusals are silent.
    EXPECT_FALSE(table_->Bets.PlaceChips({"1_7"}, 10));
    EXPECT_EQ(Actions(table_->Bets.UserActions), (std::vector<std::string>{"red:100"}));
    EXPECT_TRUE(table_->alerts.empty());
}

class TableToolsSceneTest : public RealTableSceneTest {
  protected:
    static constexpr const char* kTools = "Canvas/TableParent/Tools";
    static std::string Tool(const std::string& name) { return std::string(kTools) + "/" + name; }
    game::TableTools* tools() {
        // Looked up afresh on each call, so it stays right after a scene is reopened. The scene
        // must be open with the tools node in it, as the found node is used at once.
        return engine::World::Find(kTools)->GetComponent<game::TableTools>();
    }
    // Pocket 37 has the cell name "num00", which keeps it apart from "num0"; the bet keys use 1_37
    // instead.
    std::string Cell(int32_t num) const {
        return std::string(kTools) + "/track/cells/num" + (num == 37 ? "00" : std::to_string(num));
    }
};

TEST_F(TableToolsSceneTest, TrackPlacesNeighboursAsStraightUps) {
    session_->Wait(1.6);  // the tray hop
    ASSERT_NE(tools(), nullptr);
    EXPECT_FALSE(tools()->trackOpen());
    // Every pocket has its cell, in wheel order around the ring.
    for (int32_t num = 0; num < game::Wheel::American().PocketCount(); ++num)
        ASSERT_NE(engine::World::Find(Cell(num)), nullptr) << num;
    ASSERT_TRUE(session_->Tap(std::string(kTools) + "/trackBtn"));
    ASSERT_TRUE(tools()->trackOpen());
    PickChip(2);  // 50
    ASSERT_TRUE(session_->Tap(std::string(kTools) + "/track/n1"));
    // One neighbour a side of 00 gives three chips of 50, so 150 is on the table before the wider
    // bet.
    ASSERT_TRUE(session_->Tap(Cell(37)));
    EXPECT_EQ(Actions(table_->Bets.UserActions),
              (std::vector<std::string>{"1_1:50", "1_37:50", "1_27:50"}));
    Shot("track_n1_00");
    ASSERT_TRUE(session_->Tap(std::string(kTools) + "/track/n4"));
    EXPECT_EQ(tools()->neighbours, 4);
    // Four a side of 0 adds nine chips of 50: 150 + 450 = 600. None of the nine pockets is among
    // the first three, so no stack gets a second chip.
    ASSERT_TRUE(session_->Tap(Cell(0)));
    EXPECT_EQ(table_->Bets.UserActions.size(), 12u);
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 600);
    // Nine new straight-up stacks beside the first three, one chip each.
    for (const auto* s : table_->Bets.BetInfos)
        EXPECT_EQ(s->userAction.Bet, 50) << s->userAction.Action;
    Shot("track_n4_0");
    // Past the limit: 5000 - 600 leaves room for fewer than nine chips of 1000.
    PickChip(5);
    table_->alerts.clear();
    // The group is placed whole or not at all: nine chips of 1000 need 9000 with 4400 left, so not
    // even the four that would fit go down, and one notice covers the group.
    ASSERT_TRUE(session_->Tap(Cell(17)));
    EXPECT_EQ(table_->alerts, (std::vector<int>{0}));
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 600);
    // Undo and double from the tools row.
    ASSERT_TRUE(session_->Tap(std::string(kTools) + "/track/close"));
    EXPECT_FALSE(tools()->trackOpen());
    // Undo removes one chip of the last group, not the group: 600 becomes 550, and doubling that
    // gives 1100.
    ASSERT_TRUE(session_->Tap(std::string(kTools) + "/undoBtn"));
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 550);
    ASSERT_TRUE(session_->Tap(std::string(kTools) + "/doubleBtn"));
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 1100);
    session_->Frames(2);
    Shot("tools_after_double");
    // The track closes while the wheel turns.
    ASSERT_TRUE(session_->Tap(std::string(kTools) + "/trackBtn"));
    ASSERT_TRUE(session_->Tap("Canvas/TableParent/spinBtn"));
    session_->Frames(2);
    EXPECT_FALSE(tools()->trackOpen());
}

// Reopens the scene at wide and squarer sizes and compares screen rectangles, with the track open
// so that its panel is measured too.
TEST_F(TableToolsSceneTest, ToolsKeepClearOfTheTrayAndTheBoardOnEveryScreenShape) {
    struct Shape {
        int w, h;
    } shapes[] = {{1280, 720}, {1024, 768}, {2340, 1080}, {2048, 1536}};
    for (const Shape& sh : shapes) {
        SCOPED_TRACE(std::to_string(sh.w) + "x" + std::to_string(sh.h));
        Open(sh.w, sh.h);
        ASSERT_TRUE(session_->Tap(std::string(kTools) + "/trackBtn"));
        // Lays the interface out now, so that the rectangles read below belong to this screen size
        // and the opened track.
        engine::UiPass::Layout();
        // Reports a missing node and returns an empty rectangle, because a fatal gtest assertion
        // cannot be used in a function that returns a value.
        auto rect = [](const std::string& path) {
            engine::Node* n = engine::World::Find(path);
            EXPECT_NE(n, nullptr) << path;
            return n ? n->rect().ScreenRect() : engine::Rect{};
        };
        const engine::Rect tray = rect("Canvas/TableParent/chipBg");
        const engine::Rect board = rect("Canvas/TableParent/board/frame");
        // An empty tray or board would overlap nothing and let the checks below pass without
        // testing anything.
        ASSERT_GT(tray.width, 0);
        ASSERT_GT(board.width, 0);
        const engine::Rect screen{0, 0, static_cast<float>(sh.w), static_cast<float>(sh.h)};
        for (const char* b : {"undoBtn", "doubleBtn", "trackBtn"}) {
            const engine::Rect r = rect(Tool(b));
            EXPECT_EQ(engine::Rect::Intersect(r, tray).width, 0) << b;
            // Clipping to the screen must leave the rectangle unchanged, which holds just when the
            // button lies wholly on screen.
            EXPECT_EQ(engine::Rect::Intersect(r, screen), r) << b;
        }
        const engine::Rect track = rect(Tool("track"));
        EXPECT_EQ(engine::Rect::Intersect(track, board).width, 0);
        EXPECT_EQ(engine::Rect::Intersect(track, screen), track);
        shooter_.reset();  // drawn at this screen's size
        Shot("track_" + std::to_string(sh.w) + "x" + std::to_string(sh.h));
    }
}

}  // namespace
}  // namespace p38test
