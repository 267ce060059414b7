// Autoplay on the shipped table scene: where its button and banner sit on every screen shape,
// and how a run holds the table between rounds and gives it back on the first press.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RealTableSceneFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "game/table/AutoplayController.h"

namespace p38test {
namespace {

class AutoplaySceneTest : public RealTableSceneTest {
  protected:
    static game::AutoplayController* autoplay() { return game::AutoplayController::Instance; }
    static engine::Rect RectOf(const std::string& path) {
        engine::Node* n = engine::World::Find(path);
        EXPECT_NE(n, nullptr) << path;
        return n ? n->rect().ScreenRect() : engine::Rect{};
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        const engine::Rect i = engine::Rect::Intersect(a, b);
        return i.width > 0 && i.height > 0;
    }
    // A chip of 100 on red, then a run of `rounds` whose first round spins it on `first`.
    void StartRun(int32_t rounds, int32_t first) {
        session_->Wait(1.6);  // the tray hop
        PickChip(3);
        ASSERT_TRUE(session_->Tap(RealSpot("red")));
        ASSERT_EQ(table_->Bets.UserTotalBetMoney, 100);
        ASSERT_NE(autoplay(), nullptr);
        EXPECT_TRUE(autoplay()->CanStart());
        engine::GetRandom().ForceNext(first);
        autoplay()->Begin({rounds, 0, 0});
        session_->Frames(1);
        ASSERT_TRUE(autoplay()->running());
        ASSERT_TRUE(table_->Round.startRoll) << "the first round spins at once";
    }
    // From the first press to the quiet time after it closes: 6 s of wheel, the result
    // display, the credit and the rebet's re-evaluation (S + 4.25 s), before the pause ends.
    void ToBetweenRounds() {
        session_->Wait(6.0 + 4.25 + 0.3);
        ASSERT_TRUE(autoplay()->running());
        ASSERT_FALSE(table_->Round.RoundInProgress());
        ASSERT_EQ(autoplay()->run()->started(), 1);
    }
};

TEST_F(AutoplaySceneTest, ButtonAndBannerKeepClearOnEveryScreenShape) {
    struct Shape {
        int w, h;
    } shapes[] = {{1280, 720}, {1024, 768}, {2340, 1080}, {2048, 1536}};
    for (const Shape& sh : shapes) {
        SCOPED_TRACE(std::to_string(sh.w) + "x" + std::to_string(sh.h));
        Open(sh.w, sh.h);
        engine::World::Find("Canvas/Autoplay/banner")->SetActive(true);
        engine::UiPass::Layout();
        const float unit =
            engine::World::Find("Canvas")->GetComponent<engine::Canvas>()->scaleFactor();
        const engine::Rect screen{0, 0, static_cast<float>(sh.w), static_cast<float>(sh.h)};
        const engine::Rect button = RectOf("Canvas/TableParent/autoplayBtn");
        ASSERT_GT(button.width, 0);
        EXPECT_EQ(engine::Rect::Intersect(button, screen), button);
        // The tray's chips hop 30 units up when the tray opens.
        std::vector<std::pair<std::string, engine::Rect>> near = {
            {"plate", RectOf("Canvas/TableParent/betInfo")},
            {"board", RectOf("Canvas/TableParent/board/frame")},
            {"spin", RectOf("Canvas/TableParent/spinBtn")},
            {"tray", RectOf("Canvas/TableParent/chipBg")}};
        for (int k = 1; k <= 5; ++k) {
            engine::Rect chip = RectOf(TrayPath(k));
            chip.height += 30 * unit;
            near.push_back({"chip " + std::to_string(k), chip});
        }
        for (const auto& [name, other] : near)
            EXPECT_FALSE(Overlap(button, other)) << name;
        const engine::Rect banner = RectOf("Canvas/Autoplay/banner");
        EXPECT_EQ(engine::Rect::Intersect(banner, screen), banner);
        for (const char* top :
             {"Canvas/InfoParent/historyBtn", "Canvas/InfoParent/payTableBtn", "Canvas/ChipInfo",
              "Canvas/VideoAdController/coin", "Canvas/TableParent/board/frame",
              "Canvas/TableParent/limits/plate"})
            EXPECT_FALSE(Overlap(banner, RectOf(top))) << top;
        shooter_.reset();  // drawn at this screen's size
        Shot("autoplay_" + std::to_string(sh.w) + "x" + std::to_string(sh.h));
    }
}

TEST_F(AutoplaySceneTest, TheButtonSaysWhyWhenThereIsNothingToPlay) {
    auto enabled = [] {
        return engine::World::Find("Canvas/TableParent/autoplayBtn")
            ->GetComponent<engine::Button>()
            ->interactable;
    };
    auto banner = [] {
        engine::Node* label = engine::World::Find("Canvas/Autoplay/banner/label");
        return label->activeInHierarchy() ? label->GetComponent<engine::Text>()->text
                                          : std::string();
    };
    auto panel = [] { return engine::World::Find("Canvas/AutoplayPanel") != nullptr; };
    session_->Wait(1.6);
    // No bets and nothing to rebet: the tap says so and opens nothing.
    ASSERT_TRUE(enabled());
    ASSERT_TRUE(session_->Tap("Canvas/TableParent/autoplayBtn"));
    EXPECT_EQ(banner(), "Place a bet first: autoplay repeats it");
    EXPECT_FALSE(panel());
    EXPECT_TRUE(table_->alerts.empty());
    session_->Wait(autoplay()->NoticeTime + 0.1);
    EXPECT_EQ(banner(), "") << "the notice goes by itself";
    // A stake the balance no longer covers: the table's own notice, no chooser.
    PickChip(3);
    ASSERT_TRUE(session_->Tap(RealSpot("red")));
    record().PlayerChip = 99;
    ASSERT_TRUE(session_->Tap("Canvas/TableParent/autoplayBtn"));
    EXPECT_EQ(table_->alerts, (std::vector<int>{1}));
    EXPECT_FALSE(panel());
    // Something to play: the chooser.
    record().PlayerChip = kStartChips;
    ASSERT_TRUE(session_->Tap("Canvas/TableParent/autoplayBtn"));
    EXPECT_TRUE(panel());
    EXPECT_EQ(banner(), "");
    engine::Destroy(engine::World::Find("Canvas/AutoplayPanel"));
    session_->Frames(1);
    // While the wheel turns the button takes no taps.
    SpinTo(2);
    session_->Frames(1);
    EXPECT_FALSE(enabled()) << "the wheel turns";
    session_->Wait(6.0 + 4.25 + 0.3);
    EXPECT_TRUE(table_->Bets.UserActions.empty());
    EXPECT_TRUE(enabled());
    EXPECT_TRUE(autoplay()->CanStart()) << "the last bets can be repeated";
}

TEST_F(AutoplaySceneTest, TheNextRoundWaitsUntilThePaidChipsHaveLanded) {
    // Red placed first wins and is paid after the black stack has slid away: its chips are
    // the last to land.
    session_->Wait(1.6);
    PickChip(3);
    ASSERT_TRUE(session_->Tap(RealSpot("red")));
    ASSERT_TRUE(session_->Tap(RealSpot("black")));
    engine::GetRandom().ForceNext(32);  // red
    autoplay()->Begin({2, 0, 0});
    session_->Frames(1);
    ASSERT_TRUE(table_->Round.startRoll);
    engine::Node* moveLayer = table_->MoveLayer;
    auto onScreen = [&](std::string_view prefix, engine::Node* under) {
        size_t n = 0;
        for (const auto& child : under->children())
            n += !child->destroyed() && child->name().starts_with(prefix);
        return n;
    };
    engine::GetRandom().ForceNext(32);
    // Past the first settlement, then frame by frame until the rebet has put stacks down.
    for (int frame = 0; frame < 30 * 10 && !table_->Bets.UserActions.empty(); ++frame)
        session_->Frames(1);
    ASSERT_TRUE(table_->Bets.UserActions.empty()) << "the first round settled";
    for (int frame = 0; frame < 30 * 10 && table_->Bets.UserActions.empty(); ++frame)
        session_->Frames(1);
    ASSERT_EQ(autoplay()->run()->started(), 2);
    ASSERT_EQ(table_->Bets.BetInfos.size(), 2u);
    // The first round's chips are gone: none still flying, none under the new stacks.
    EXPECT_EQ(onScreen("stack_", moveLayer), table_->Bets.BetInfos.size());
    EXPECT_EQ(onScreen("payout_", engine::World::Find("Canvas")), 0u);
    EXPECT_EQ(record().PlayerChip, kStartChips - 200) << "the first round broke even";
    Shot("autoplay_second_rebet");
}

TEST_F(AutoplaySceneTest, BetweenRoundsTheTableIsHeldAndATapOnASpotOnlyStopsTheRun) {
    StartRun(5, 2);
    ToBetweenRounds();
    EXPECT_TRUE(table_->bettingLocked);
    EXPECT_FALSE(table_->Collider2d["1chip"]->enabled()) << "the tray stays covered";
    EXPECT_TRUE(engine::World::Find("Canvas/Autoplay/catcher")->activeInHierarchy());
    ASSERT_TRUE(session_->Tap(RealSpot("black")));
    EXPECT_FALSE(autoplay()->running());
    EXPECT_EQ(autoplay()->run()->reason(), game::AutoplayStop::Tap);
    EXPECT_TRUE(table_->Bets.UserActions.empty()) << "the tap placed nothing";
    EXPECT_TRUE(table_->alerts.empty());
    session_->Frames(1);
    EXPECT_FALSE(table_->bettingLocked);
    EXPECT_TRUE(table_->Collider2d["1chip"]->enabled()) << "the tray is the player's again";
    session_->Wait(2);
    EXPECT_FALSE(table_->Round.startRoll) << "no round after the stop";
    EXPECT_EQ(record().PlayerChip, kStartChips - 100);
    // The table plays by hand again, and the run's bets are the Rebet button's.
    EXPECT_TRUE(table_->ResetBtn->interactable);
    EXPECT_TRUE(autoplay()->CanStart());
}

TEST_F(AutoplaySceneTest, APressOnTheTrayThatStopsTheRunDragsNoChip) {
    StartRun(5, 2);
    ToBetweenRounds();
    ASSERT_TRUE(session_->Drag(TrayPath(5), RealSpot("1_17")));
    session_->Frames(1);
    EXPECT_EQ(autoplay()->run()->reason(), game::AutoplayStop::Tap);
    EXPECT_TRUE(table_->Bets.UserActions.empty());
    EXPECT_FALSE(table_->canmove);
    // The next press is the player's.
    ASSERT_TRUE(session_->Drag(TrayPath(1), RealSpot("1_17")));
    session_->Frames(1);
    ASSERT_EQ(table_->Bets.UserActions.size(), 1u);
    EXPECT_EQ(table_->Bets.UserActions[0].Action, "1_17");
}

TEST_F(AutoplaySceneTest, WithReducedMotionARunPlaysItsShorterRoundsToTheEnd) {
    record().ReducedMotion = true;
    StartRun(3, 2);
    engine::GetRandom().ForceNext(4);
    engine::GetRandom().ForceNext(1);
    session_->Wait(3 * 11.0);  // three full-length rounds would fit
    EXPECT_FALSE(autoplay()->running());
    EXPECT_EQ(autoplay()->run()->reason(), game::AutoplayStop::Done);
    EXPECT_EQ(autoplay()->run()->started(), 3);
    EXPECT_EQ(record().PlayerChip, kStartChips - 100 - 100 + 100);
    EXPECT_FALSE(table_->bettingLocked);
}

}  // namespace
}  // namespace p38test
