// The favo box opening never loses a paid pick; a group completed but never announced is
// announced at the next start; the group-complete panel pays once.
#include "engine/core/Weak.h"
#include "game/progress/SaveService.h"
#include "game/rewards/FavoBoxPanel.h"
#include "game/rewards/FavoGroupFinishPanel.h"
#include "game/rules/LedgerFormulas.h"
#include "game/ui/DialogPanel.h"
#include "tests/rewards/RewardsFixture.h"

namespace {

class FavoTest : public RewardsTest {
  protected:
    // Sums the counts over the whole list, so a won item shows as one more, whichever item it is.
    int64_t Items() {
        int64_t n = 0;
        for (int32_t c : game::Tombstone::Instance().FavoItemList)
            n += c;
        return n;
    }
    // What the player holds from boxes: chips and items.
    std::pair<int64_t, int64_t> Holding() { return {Record().PlayerChip, Items()}; }
    // Runs one frame, so the panel a test receives has already been through its first update.
    game::FavoBoxPanel* Open() {
        engine::Node* n = engine::Node::Create("FavoBoxPanel", canvas_);
        auto* panel = n->AddComponent<game::FavoBoxPanel>();
        Frame();
        return panel;
    }
    // Exactly one prize arrived: the chips of a chip prize, or one item.
    struct Prize {
        int32_t type, amount;
    };
    // Copies the result out of the panel, because the panel may be gone by the time the holdings
    // are compared.
    static Prize PrizeOf(const game::FavoBoxPanel* p) { return {p->resultType, p->resultAmount}; }
    // Type 0 is an item and any other type is chips. The other holding must stay unchanged, so a
    // prize paid in both forms fails as well as one paid twice.
    void ExpectOnePrize(std::pair<int64_t, int64_t> before, Prize p) {
        const auto after = Holding();
        if (p.type != 0) {
            EXPECT_EQ(after.first - before.first, p.amount);
            EXPECT_EQ(after.second, before.second);
        } else {
            EXPECT_EQ(after.first, before.first);
            EXPECT_EQ(after.second - before.second, 1);
        }
    }
};

TEST_F(FavoTest, AnOpeningLeftBeforeThePickStillPaysOnePrize) {
    struct Case {
        const char* how;
        std::function<void(game::FavoBoxPanel*)> leave;
    } cases[] = {
        {"close button", [](game::FavoBoxPanel* p) { p->OnClick(0); }},
        {"background", [](game::FavoBoxPanel* p) { p->OnApplicationPause(true); }},
        {"quit", [](game::FavoBoxPanel* p) { p->OnApplicationQuit(); }},
        {"panel destroyed", [](game::FavoBoxPanel* p) { engine::Destroy(p->node()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        for (int round = 0; round < 6; ++round) {  // both kinds of prize come up
            // Read before the panel opens, so a payment made during the opening counts too.
            const auto before = Holding();
            game::FavoBoxPanel* panel = Open();
            // The panel may remove itself during the run; the weak reference tells whether its
            // node still exists, which a raw pointer cannot.
            engine::Weak<engine::Node> alive(panel->node());
            c.leave(panel);
            // Destroy() only schedules the removal, so in that case no pick has been made yet. The
            // other ways of leaving are expected to have picked by the time they return.
            if (!panel->alreadyclick) {
                // Removed at the end of the frame: the pick is made then.
                Frame();
                ASSERT_FALSE(alive);
                const auto after = Holding();
                // The panel can no longer be asked what it paid, so the prize is judged from the
                // holdings: one more item with equal chips, or equal items with chips matching a
                // configured chip prize.
                const bool item = after.first == before.first && after.second == before.second + 1;
                bool chips = false;
                for (const auto& prize : config_->BoxReward->BoxRewardItemList)
                    chips = chips || (prize.Type != 0 && after.second == before.second &&
                                      after.first - before.first == prize.Amount);
                EXPECT_TRUE(item || chips);
                continue;
            }
            const Prize copy = PrizeOf(panel);
            Run(4);  // the sequence, when one runs, has closed the panel by now
            // A way of leaving that does not close the panel needs it removed here, before the
            // next round opens another.
            if (alive) engine::Destroy(alive.get());
            Frame();
            ExpectOnePrize(before, copy);
            // Nothing may stay pending in the ledger, or the same prize could be credited again.
            EXPECT_EQ(game::Tombstone::Instance().PendingCoin("FavoBoxReward"), 0);
        }
    }
}

TEST_F(FavoTest, LeavingInTheBackgroundSavesThePrize) {
    game::FavoBoxPanel* panel = Open();
    panel->OnApplicationPause(true);
    // Saved() loads the stored record beside the live one and then puts the live one back. Chips
    // are compared directly; items are counted in the ledger and stored as joined text, so they
    // are joined first.
    const game::GameData saved = Saved();
    if (panel->resultType != 0)
        EXPECT_EQ(saved.PlayerChip, Record().PlayerChip);
    else
        EXPECT_EQ(saved.FavoItemList, game::JoinCounts(game::Tombstone::Instance().FavoItemList));
}

TEST_F(FavoTest, TheBackKeyDoesNothingDuringTheOpeningNorDoesAPickAfterThePick) {
    game::FavoBoxPanel* panel = Open();
    const auto before = Holding();
    for (int i = 0; i < 3; ++i) {
        back_->OnBackKey();
        Run(0.5);
    }
    EXPECT_FALSE(panel->alreadyclick) << "the back key picked a box";
    EXPECT_EQ(Holding(), before);
    ASSERT_NE(engine::World::Find("Canvas/FavoBoxPanel"), nullptr);
    panel->OnClick(2);
    // Taken right after the first pick; if one of the later picks paid or changed the prize, the
    // holdings would no longer match this copy.
    const Prize copy = PrizeOf(panel);
    panel->OnClick(1);
    panel->OnClick(3);
    back_->OnBackKey();
    Run(4);
    ExpectOnePrize(before, copy);
}

TEST_F(FavoTest, AGroupCompletedButNeverAnnouncedIsQueuedAtStartAndPaidOnce) {
    auto& ledger = game::Tombstone::Instance();
    // Ten items make a group, so indices 30 to 39 are group 3. Group 7 holds two of each, which
    // must count as complete as well.
    for (int i = 30; i < 40; ++i)  // group 3
        ledger.FavoItemList[size_t(i)] = 1;
    for (int i = 70; i < 80; ++i)  // group 7
        ledger.FavoItemList[size_t(i)] = 2;
    ASSERT_TRUE(game::SaveService::SaveData());
    // Next launch.
    ledger.Reset();
    // Init() has to find the completed groups from the saved counts, lowest group first.
    ledger.Init();
    EXPECT_TRUE(ledger.CheckFavoGroupFinish);
    EXPECT_EQ(ledger.FavoGroupFinishIndex, 3);
    // The table announces it: marks the group and opens the panel.
    struct Announce {
        int32_t group;
    } order[] = {{3}, {7}};
    // The loop does the table's part by hand but queues nothing, so group 7 must have been queued
    // by the time the first panel has been pressed. Marking group 3 first keeps it from being
    // found again.
    for (const Announce& a : order) {
        ASSERT_TRUE(ledger.CheckFavoGroupFinish);
        ASSERT_EQ(ledger.FavoGroupFinishIndex, a.group);
        ledger.CheckFavoGroupFinish = false;
        Record().GroupFinishList[size_t(a.group)] = true;
        ledger.FavoGroupFinishIndex = -1;
        engine::Node* n = engine::Node::Create("FavoGroupFinishPanel", canvas_);
        auto* panel = n->AddComponent<game::FavoGroupFinishPanel>();
        panel->Init(a.group);
        Frame();
        const int64_t before = Record().PlayerChip;
        panel->OnClick();
        panel->OnClick();  // a second press in the same frame pays nothing more
        Frame();
        EXPECT_EQ(Record().PlayerChip - before,
                  config_->FavoGroupRewardList[size_t(a.group)].Reward);
    }
    EXPECT_FALSE(ledger.CheckFavoGroupFinish);
    ledger.Reset();
    ledger.Init();
    EXPECT_FALSE(ledger.CheckFavoGroupFinish) << "announced groups are not queued again";
}

}  // namespace

namespace {

TEST_F(FavoTest, TheGroupStampZoomsInUnlessMotionIsReduced) {
    for (bool reduced : {false, true}) {
        Record().ReducedMotion = reduced;
        // Opened from its prefab, because the test needs the stamp icon, which a panel added to an
        // empty node would not have.
        auto* panel =
            game::DialogPanel::Open<game::FavoGroupFinishPanel>("Prefabs/UI/FavoGroupFinishPanel");
        ASSERT_TRUE(panel && panel->CompleteIcon) << reduced;
        panel->Init(2);
        Frame();
        // Still: there at once at its size. Full: hidden while it winds up, then zooming in.
        EXPECT_EQ(panel->CompleteIcon->activeSelf(), reduced) << reduced;
        // 18 frames make 0.6 s, so a frame is 1/30 s. Full motion is then still above 1.5 times
        // its size, and after 30 more frames, 1.6 s in all, both modes must rest at exactly 1.
        Frames(18);  // 0.6 s
        EXPECT_TRUE(panel->CompleteIcon->activeSelf()) << reduced;
        EXPECT_EQ(panel->CompleteIcon->rect().localScale.x > 1.5f, !reduced) << reduced;
        Frames(30);
        EXPECT_FLOAT_EQ(panel->CompleteIcon->rect().localScale.x, 1) << reduced;
        panel->OnClick();
        Frame();
    }
}

}  // namespace
