// The free bonus on the synchronised clock: when it can be collected, what the countdown
// reads, and that it pays exactly once whatever happens around the 3 s of crediting.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/SaveService.h"
#include "game/rewards/BonusController.h"
#include "game/rewards/FreeBonusClock.h"
#include "game/shell/TimeSync.h"
#include "game/ui/FrameImage.h"
#include "tests/rewards/RewardsFixture.h"

namespace {

using game::DateTime;

// The three pointers belong to the widgets of the latest Make() and dangle once that controller's
// node has been removed, so a test must build again before it reads them.
class BonusTest : public RewardsTest {
  protected:
    // The menu's bonus button: collect button, countdown group with its text, amount.
    game::BonusController* Make() {
        // The widgets are wired by hand before the closing Frame(), so the controller's first
        // frame already finds them. A test must therefore set the record and the clock before it
        // calls Make().
        engine::Node* n = engine::Node::Create("BonusController", canvas_);
        engine::Node* btn = engine::Node::Create("collect", n);
        btn->AddComponent<engine::Image>();
        collect_ = btn->AddComponent<engine::Button>();
        engine::Node* group = engine::Node::Create("countdown", n);
        countdown_ = engine::Node::Create("text", group)->AddComponent<engine::Text>();
        auto* bonus = n->AddComponent<game::BonusController>();
        bonus->BonusCollectBtn = collect_;
        bonus->BonusText = countdown_;
        bonus->NumText = engine::Node::Create("num", n)->AddComponent<engine::Text>();
        frame_ = engine::Node::Create("frame", n);
        frame_->AddComponent<engine::Image>();
        bonus->FrameImage = frame_->AddComponent<game::FrameImage>();
        // The listener keeps a raw pointer to the controller; the button sits below the
        // controller's node, so the two go together.
        collect_->onClick.AddListener([bonus] { bonus->OnClick(); });
        Frame();
        return bonus;
    }
    int64_t Chips() { return Record().PlayerChip; }
    // The literal countdowns in these tests hold only for a configured wait of 14400 s, which
    // reads "4:0:0" in full.
    int32_t reward() const { return config_->BonusReward; }
    int32_t wait() const { return config_->BonusTime; }

    engine::Button* collect_ = nullptr;
    engine::Text* countdown_ = nullptr;
    engine::Node* frame_ = nullptr;
};

TEST_F(BonusTest, CollectableExactlyAtTheWaitingTimeOnTheSyncedClock) {
    struct Case {
        const char* name;
        double sinceLast;  // seconds from the last collection to now
        bool collectable;
        const char* countdown;
    } cases[] = {
        {"exactly at BonusTime", 0, true, ""},
        {"one second before", -1, false, "0:0:1"},
        {"one second in", -(14400 - 1), false, "3:59:59"},
        {"a second and a half in", -(14400 - 1.5), false, "3:59:58"},  // truncated
        {"long after", 86400 * 3, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DateTime last = DateTime::FromParts(2026, 12, 22, 10, 0, 0);
        Record().LastFreeBonus = last;
        // The offset counts from the moment the bonus falls due. With a wait of 14400, -(14400 -
        // 1.5) puts now 1.5 s after the collection, which leaves 14398.5 s and reads 3:59:58.
        now_ = last.AddSeconds(double(wait()) + c.sinceLast);
        auto* bonus = Make();
        EXPECT_EQ(collect_->node()->activeSelf(), c.collectable);
        EXPECT_EQ(frame_->activeSelf(), c.collectable) << "the frame, from the first frame";
        EXPECT_EQ(countdown_->node()->parent()->activeSelf(), !c.collectable);
        if (!c.collectable) {
            EXPECT_EQ(countdown_->text, c.countdown);
        }
        const int64_t before = Chips();
        // The press is made in the waiting cases too, where it must neither pay nor move the
        // stored date.
        collect_->Press();
        Run(3.5);
        EXPECT_EQ(Chips() - before, c.collectable ? reward() : 0);
        // Run() advances frames but not now_, so the stored date can be compared exactly with the
        // instant of the press.
        EXPECT_EQ(Record().LastFreeBonus, c.collectable ? now_ : last);
        // Destruction takes effect in the next frame; without both steps the old controller would
        // still stand beside the one the next case builds.
        engine::Destroy(bonus->node());
        Frame();
    }
}

TEST_F(BonusTest, NewRecordCollectsAtOnceAndTheNextOneWaitsBonusTimeOfGameClock) {
    ASSERT_EQ(Record().LastFreeBonus.Year(), 1980);
    Make();
    const int64_t before = Chips();
    collect_->Press();
    collect_->Press();  // within the crediting: refused, the wait has begun again
    Run(1);
    // This press, 1 s in, is still inside the crediting. A payment it started would land after the
    // check below, but the closing total of exactly two rewards would reveal it.
    collect_->Press();
    Run(2.5);
    EXPECT_EQ(Chips() - before, reward());
    EXPECT_EQ(countdown_->text, "4:0:0");  // the game clock stood still meanwhile
    now_ = now_.AddSeconds(wait() - 1.0);
    Frame();
    EXPECT_FALSE(collect_->node()->activeSelf());
    EXPECT_EQ(countdown_->text, "0:0:1");
    now_ = now_.AddSeconds(1);
    Frame();
    EXPECT_TRUE(collect_->node()->activeSelf());
    collect_->Press();
    Run(3.5);
    EXPECT_EQ(Chips() - before, 2 * reward());
}

TEST_F(BonusTest, WithoutASyncedClockTheButtonIsHiddenAndPaysNothing) {
    synced_ = false;
    auto* bonus = Make();
    EXPECT_FALSE(bonus->node()->activeSelf());
    const int64_t before = Chips();
    // Calls the handler directly, past the hidden button, so the refusal has to come from the
    // controller itself.
    bonus->OnClick();
    Run(3.5);
    EXPECT_EQ(Chips(), before);
    EXPECT_EQ(Record().LastFreeBonus.Year(), 1980);
}

TEST_F(BonusTest, MovingTheDeviceClockChangesNothing) {
    // The real game clock: the server time plus the device's tick counter.
    game::TimeSync sync;
    sync.TimeSynComplete(true, DateTime::FromParts(2026, 12, 22, 10, 0, 0));
    bool fixed = false;
    int64_t offset = 0;
    sync.CheckTime(fixed, offset);
    // The hook refers to a local of this test, so it must not be called after the body ends;
    // TearDown clears it before the base class takes the world down.
    game::StartupHooks::Now = [&sync] { return sync.Now(); };
    Record().LastFreeBonus = sync.Now();
    Make();
    ASSERT_FALSE(collect_->node()->activeSelf());
    // The shifts add up: the device stands 1, then 31, then 1 day ahead. Each is more than the
    // 14400 s of waiting, so a bonus that read the device date would open, while the runs of 3.5 s
    // come nowhere near the wait.
    for (int64_t days : {1, 30, -30}) {
        clock_->SetUtcUnixMillis(clock_->UtcUnixMillis() + days * 86400000);
        Frame();
        EXPECT_FALSE(collect_->node()->activeSelf()) << days;
        const int64_t before = Chips();
        collect_->Press();
        Run(3.5);
        EXPECT_EQ(Chips(), before) << days;
    }
}

TEST_F(BonusTest, ARestartKeepsTheCountdownOfTheSavedCollection) {
    Make();
    collect_->Press();
    Run(3.5);
    ASSERT_TRUE(game::SaveService::SaveData());
    const DateTime collected = now_;
    // A new launch: the saved record, the menu built again, 2 hours later.
    game::GameDataManager::GameData.reset();
    game::GameDataManager::LoadData();
    ASSERT_NE(game::GameDataManager::GameData, nullptr);
    EXPECT_EQ(Record().LastFreeBonus, collected);
    // Clearing the world takes the canvas with it, so a new one must exist before Make() hangs the
    // menu on it.
    engine::World::Clear();
    canvas_ = engine::Node::Create("Canvas");
    canvas_->AddComponent<engine::Canvas>();
    // 7200 of the 14400 s have passed, so half the wait is left.
    now_ = collected.AddSeconds(7200);
    Make();
    EXPECT_FALSE(collect_->node()->activeSelf());
    EXPECT_EQ(countdown_->text, "2:0:0");
    now_ = collected.AddSeconds(wait());
    Frame();
    EXPECT_TRUE(collect_->node()->activeSelf());
}

TEST_F(BonusTest, LeavingTheMenuDuringTheCreditingCreditsOnceAtOnce) {
    auto* bonus = Make();
    const int64_t before = Chips();
    collect_->Press();
    Run(1);
    EXPECT_EQ(Chips(), before);
    // Leaving 1 s into the crediting must pay without waiting for the remaining 2 s. The later
    // Run(3) passes the time at which the normal credit was due, so a second payment would show.
    engine::Destroy(bonus->node());
    Frame();
    EXPECT_EQ(Chips() - before, reward());
    Run(3);
    EXPECT_EQ(Chips() - before, reward());
    EXPECT_EQ(game::Tombstone::Instance().PendingCoin("Bonus"), 0);
}

TEST_F(BonusTest, TheFrameShowsWhileCollectableAndGoesWithTheCollection) {
    auto* bonus = Make();  // a new record: collectable at once
    ASSERT_TRUE(frame_->activeSelf());
    EXPECT_TRUE(bonus->FrameImage->IsEffect);
    collect_->Press();
    Run(3.5);
    EXPECT_FALSE(frame_->activeSelf()) << "waiting";
    now_ = now_.AddSeconds(wait());
    Frame();
    EXPECT_TRUE(frame_->activeSelf()) << "collectable again";
    EXPECT_TRUE(collect_->node()->activeSelf());
}

TEST(FreeBonusClock, CountdownTruncatesHoursMinutesSecondsWithoutLeadingZerosOrDays) {
    // 3:5:9 is 11109 s, and one tick short of the next second still reads the same. 86461 s is a
    // day and 61 s, of which the day is dropped; a negative rest reads as zero.
    constexpr int64_t s = DateTime::kTicksPerSecond;
    EXPECT_EQ(game::FreeBonusClock::Countdown((3 * 3600 + 5 * 60 + 9) * s), "3:5:9");
    EXPECT_EQ(game::FreeBonusClock::Countdown((3 * 3600 + 5 * 60 + 9) * s + s - 1), "3:5:9");
    EXPECT_EQ(game::FreeBonusClock::Countdown((86400 + 61) * s), "0:1:1");
    EXPECT_EQ(game::FreeBonusClock::Countdown(-4 * s), "0:0:0");
    const DateTime last = DateTime::FromParts(2026, 12, 22, 10, 0, 0);
    EXPECT_EQ(game::FreeBonusClock::Countdown(
                  game::FreeBonusClock::RemainingTicks(last, last.AddSeconds(1.5), 14400)),
              "3:59:58");
}

}  // namespace

// Times a wrong clock once wrote: only the record's own default is "never collected", and a
// collection stored in the future waits from now, no longer than BonusTime.
TEST_F(BonusTest, DatesFromAWrongClockNeitherRepeatNorLockTheBonus) {
    now_ = DateTime::FromParts(1980, 1, 1, 0, 0, 5);
    Make();
    const int64_t before = Chips();
    // The five presses are 5 s apart on the game clock, so only the first is due. If any date in
    // 1980 counted as never collected, each press would pay.
    for (int i = 0; i < 5; ++i) {
        collect_->Press();
        Run(3.5);
        now_ = now_.AddSeconds(5);
        Frame();
    }
    EXPECT_EQ(Chips() - before, reward()) << "a collection in 1980 is a collection";
    EXPECT_FALSE(collect_->node()->activeSelf());
    // The button's parent is the controller's node, so this removes the whole menu before the next
    // one is built.
    engine::Destroy(collect_->node()->parent());
    Frame();

    now_ = DateTime::FromParts(2026, 12, 22, 10, 0, 0);
    Record().LastFreeBonus = DateTime::FromParts(9999, 12, 30);
    Make();
    EXPECT_FALSE(collect_->node()->activeSelf());
    EXPECT_EQ(countdown_->text,
              game::FreeBonusClock::Countdown(int64_t{wait()} * DateTime::kTicksPerSecond));
    // The future date has been replaced by now in the first frame, so the wait can end.
    EXPECT_EQ(Record().LastFreeBonus, now_);
    now_ = now_.AddSeconds(wait());
    Frame();
    EXPECT_TRUE(collect_->node()->activeSelf());
    collect_->Press();
    Run(3.5);
    // The baseline was read before the 1980 collection, so the total holds that reward and this
    // one.
    EXPECT_EQ(Chips() - before, 2 * reward());
}
