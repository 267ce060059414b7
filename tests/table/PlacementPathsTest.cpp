// Every way chips reach the table answers as the one placement rule does: a tap, a drag, a
// moved stack, double, the racetrack's several chips, a favourite, rebet and the spin, each
// at exactly the room's limit (allowed) and one chip past it (the limit notice, nothing
// placed), and at exactly the shown balance and one chip short of it. The settlement books
// what the plain settlement sums say. The buttons look as the rule answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RealTableSceneFixture.h"
#include "game/rules/SettleRound.h"
#include "game/table/AutoplayController.h"

namespace p38test {
namespace {

using game::UserAction;

// The fixture's room: chips 10, 50, 100, 500, 1000 in tray places 1 to 5, limit 5000.
int TrayOf(int32_t chip) {
    const int32_t chips[] = {10, 50, 100, 500, 1000};
    for (int i = 0; i < 5; ++i) {
        if (chips[i] == chip) return i + 1;
    }
    return 0;
}

class PlacementPaths : public TableTest {
  public:
    // Taps `chips` onto distinct straight ups 1, 2, ...
    void Hold(const std::vector<int32_t>& chips) {
        int spot = 1;
        for (int32_t chip : chips) {
            PickChip(TrayOf(chip));
            TapSpot("1_" + std::to_string(spot++));
        }
    }
    // A total held as the fewest chips, largest first.
    void HoldTotal(int32_t total) {
        std::vector<int32_t> chips;
        for (int32_t chip : {1000, 500, 100, 50, 10}) {
            for (; total >= chip; total -= chip)
                chips.push_back(chip);
        }
        Hold(chips);
    }
    using TableTest::DragChip;
    using TableTest::PickChip;
    using TableTest::table_;
    using TableTest::TapSpot;
};

TEST_F(PlacementPaths, EveryWayInAnswersAsTheRule) {
    struct Path {
        const char* name;
        bool doubles;  // adds the table's total; the others add 1000
        std::function<void(PlacementPaths&)> act;
    };
    const std::vector<Path> paths = {
        // The 1000 chip is picked first (a press on the tray near the limit tells it too).
        {"tap", false, [](PlacementPaths& t) { t.TapSpot("red"); }},
        {"drag", false, [](PlacementPaths& t) { t.DragChip(5, "red"); }},
        {"double", true, [](PlacementPaths& t) { t.table_->Bets.DoubleBets(); }},
        {"racetrack chips", false,
         [](PlacementPaths& t) {
             t.table_->Bets.PlaceChips({"1_30", "1_31"}, 500);
         }},
        {"favourite", false,
         [](PlacementPaths& t) {
             t.table_->Bets.PlaceStacks({{"red", 1000}});
         }},
    };
    for (const Path& p : paths) {
        struct Edge {
            const char* name;
            int32_t held;
            int64_t balance;  // the record's (no stake taken yet)
            bool placed;
            std::vector<int> alerts;
        } edges[] = {
            {"onto the limit exactly", p.doubles ? 2500 : 4000, 10000, true, {}},
            {"one chip past the limit", p.doubles ? 2510 : 4010, 10000, false, {0}},
            {"the last chips of the balance", 1000, 2000, true, {}},
            // A drag short of chips is stopped at the pick by the tray's tip instead.
            {"one chip short of the balance", 1000, 1990, false,
             std::string(p.name) == "drag" ? std::vector<int>{} : std::vector<int>{1}},
        };
        for (const Edge& e : edges) {
            SCOPED_TRACE(std::string(p.name) + ", " + e.name);
            table_->Bets.ClearBets();
            record().PlayerChip = kStartChips;
            HoldTotal(e.held);
            ASSERT_EQ(table_->Bets.UserTotalBetMoney, e.held);
            record().PlayerChip = e.balance;
            PickChip(5);
            table_->alerts.clear();
            p.act(*this);
            session_->Frames(1);
            const int32_t added = e.placed ? (p.doubles ? e.held : 1000) : 0;
            EXPECT_EQ(table_->Bets.UserTotalBetMoney, e.held + added);
            EXPECT_EQ(table_->alerts, e.alerts);
            EXPECT_EQ(table_->totalBet(), table_->Bets.UserTotalBetMoney);
        }
    }
}

TEST_F(PlacementPaths, AStackMovedAtTheFullLimitStillMoves) {
    HoldTotal(5000);
    ASSERT_EQ(table_->Bets.UserTotalBetMoney, 5000);
    DragStack("1_1", Centre(SpotPath("red")));
    EXPECT_TRUE(table_->alerts.empty());
    ASSERT_EQ(table_->Bets.BetInfos.size(), 5u);
    EXPECT_EQ(table_->Bets.BetInfos[0]->userAction.Action, "red");
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 5000);
}

TEST_F(PlacementPaths, RebetAndSpinAskTheRuleForTheWholeStake) {
    struct Case {
        const char* name;
        int64_t balanceAfterRound;  // set before the rebet
        bool rebets;
    } cases[] = {
        {"a stake of the limit, the balance covering it", kStartChips, true},
        {"the balance exactly the last stake", 5000, true},
        {"the balance one chip short", 4990, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table_->Bets.ClearBets();
        record().PlayerChip = kStartChips;
        HoldTotal(5000);
        Spin();
        ASSERT_TRUE(table_->Round.startRoll) << "a stake of exactly the limit spins";
        RunRound();
        record().PlayerChip = c.balanceAfterRound;
        session_->Frames(1);
        EXPECT_EQ(table_->ResetBtn->interactable, c.rebets);
        table_->OnBaseClick(8);
        EXPECT_EQ(table_->Bets.UserTotalBetMoney, c.rebets ? 5000 : 0);
        EXPECT_EQ(table_->Bets.RebetStake(), 5000);
    }
    // Chips placed while the balance could cover them, then the balance falls (a credit
    // taken back): the spin refuses with the not-enough notice and takes nothing.
    table_->Bets.ClearBets();
    record().PlayerChip = kStartChips;
    HoldTotal(1000);
    record().PlayerChip = 999;
    table_->alerts.clear();
    Spin();
    EXPECT_FALSE(table_->Round.startRoll);
    EXPECT_EQ(table_->alerts, (std::vector<int>{1}));
    EXPECT_EQ(record().PlayerChip, 999);
}

TEST_F(PlacementPaths, TheSettlementBooksThePlainSums) {
    struct Case {
        const char* name;
        std::vector<UserAction> bets;  // tapped chip by chip
        int32_t number;
    } cases[] = {
        {"a straight up and an outside bet", {{"1_17", 100}, {"black", 500}}, 17},
        {"a loser before a winner", {{"black", 100}, {"red", 100}}, 7},
        {"a winner before a loser", {{"red", 100}, {"black", 100}}, 7},
        {"00 against the outside bets", {{"red", 1000}, {"odd", 50}, {"row_1", 10}}, 37},
        {"stacks of several chips", {{"1_0", 10}, {"1_0", 50}, {"column_1", 500}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record().PlayerChip = kStartChips;
        for (const UserAction& a : c.bets) {
            PickChip(TrayOf(a.Bet));
            TapSpot(a.Action);
        }
        std::vector<UserAction> stacks;
        for (const auto* s : table_->Bets.BetInfos)
            stacks.push_back(s->userAction);
        const game::RoundResult sums = game::SettleRound(
            stacks, c.number, game::XmlConfigManager::Instance()->XmlConfig->BetRewardList);
        SpinTo(c.number);
        RunRound();
        EXPECT_EQ(table_->Round.winNum, sums.WinSum);
        EXPECT_EQ(record().PlayerChip, kStartChips - sums.TotalStake + sums.TotalCredit);
    }
}

class ButtonLooks : public RealTableSceneTest {
  protected:
    bool On(const std::string& path) const {
        return engine::World::Find(path)->GetComponent<engine::Button>()->interactable;
    }
    // Rebet, clear, undo, double: usable, and their captions lit with them.
    std::vector<bool> Looks() const {
        std::vector<bool> looks;
        for (const char* path :
             {"Canvas/TableParent/rebetBtn", "Canvas/TableParent/clearbetBtn",
              "Canvas/TableParent/Tools/undoBtn", "Canvas/TableParent/Tools/doubleBtn"}) {
            const bool lit = engine::World::Find(std::string(path) + "/Text")
                                 ->GetComponent<engine::Text>()
                                 ->stateTint.r == 255;
            EXPECT_EQ(lit, On(path)) << path;
            looks.push_back(On(path));
        }
        return looks;
    }
};

TEST_F(ButtonLooks, RebetClearUndoAndDoubleLookAsTheRuleAnswers) {
    session_->Wait(1.6);  // the tray hop
    EXPECT_EQ(Looks(), (std::vector<bool>{false, false, false, false})) << "nothing on the table";
    Shot("buttons_open");
    PickChip(5);  // 1000
    ASSERT_TRUE(session_->Tap(RealSpot("red")));
    ASSERT_TRUE(session_->Tap(RealSpot("black")));
    session_->Frames(1);
    EXPECT_EQ(Looks(), (std::vector<bool>{false, true, true, true})) << "2000 of 5000";
    ASSERT_TRUE(session_->Tap(RealSpot("odd")));
    session_->Frames(1);
    EXPECT_EQ(Looks(), (std::vector<bool>{false, true, true, false})) << "doubling 3000 passes";
    Shot("buttons_bets");
    SpinTo(2);
    session_->Frames(1);
    EXPECT_EQ(Looks(), (std::vector<bool>{false, false, false, false})) << "the wheel turns";
    RunRound();
    EXPECT_EQ(Looks(), (std::vector<bool>{true, false, false, false})) << "the last bets";
    Shot("buttons_after_round");
    // The balance falls below the last stake with no button pressed: rebet greys at once.
    record().PlayerChip = 2999;
    session_->Frames(1);
    EXPECT_EQ(Looks(), (std::vector<bool>{false, false, false, false}));
    record().PlayerChip = 3000;
    session_->Frames(1);
    EXPECT_EQ(Looks(), (std::vector<bool>{true, false, false, false}));
    // The limits are shown at the table.
    EXPECT_EQ(engine::World::Find("Canvas/TableParent/limits/plate/Text")
                  ->GetComponent<engine::Text>()
                  ->text,
              "Limits 10\u20135K");
}

}  // namespace
}  // namespace p38test
