// The spin and its settlement on the virtual clock with a fixed next number: balances,
// experience, energy and counters after each round, the credit times, the announcer, the
// wheel's landing angle, and a round cut off by the back key or the app going away.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "TableSceneFixture.h"
#include "engine/app/App.h"
#include "engine/codec/Uuid.h"
#include "engine/core/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/RecordCopy.h"
#include "game/progress/SaveService.h"
#include "game/progress/Tombstone.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/StartupHooks.h"

namespace p38test {
namespace {

using game::AchievementStatus;
constexpr int64_t kStartChips = TableTest::kStartChips;

struct Bet {
    int tray;  // 1..5: 10, 50, 100, 500, 1000
    const char* key;
};

class TableSpinTest : public TableTest {
  protected:
    void Place(const std::vector<Bet>& bets) {
        for (const Bet& b : bets) {
            PickChip(b.tray);
            TapSpot(b.key);
        }
    }
};

TEST_F(TableSpinTest, FullRoundPaysExactlyWhatTheBetsWon) {
    // Straight, split, corner, dozen and red on 17 (black): all but red win.
    Place({{2, "1_17"}, {2, "2_17_20"}, {3, "4_13_16"}, {3, "column_13"}, {4, "red"}});
    const int64_t stakes = 50 + 50 + 100 + 100 + 500;
    ASSERT_EQ(table_->Bets.UserTotalBetMoney, stakes);
    SpinTo(17);
    EXPECT_EQ(record().PlayerChip, kStartChips - stakes);
    EXPECT_EQ(table_->fakePlayerChip(), kStartChips - stakes);  // the display does not move
    EXPECT_TRUE(table_->Round.startRoll);
    EXPECT_FALSE(table_->ClearBetBtn->interactable);
    EXPECT_EQ(table_->Round.SpinResult, 17);
    session_->Wait(6.1);
    EXPECT_TRUE(Visible("Canvas/TableParent/wheel/roulettebg/SpinResult"));
    session_->Wait(1.75);  // S + 1.7: settled, nothing credited yet
    EXPECT_FALSE(table_->Round.startRoll);
    EXPECT_EQ(record().PlayerChip, kStartChips - stakes);
    const int64_t credit = 36 * 50 + 18 * 50 + 9 * 100 + 3 * 100;
    EXPECT_EQ(table_->Round.winNum, credit - 300);
    session_->Wait(3);
    EXPECT_EQ(record().PlayerChip, kStartChips - stakes + credit);
    EXPECT_EQ(ledger().HistoryList[1].back(), 17);
    EXPECT_EQ(ledger().HistorySpinList[1].back(), 17);
    EXPECT_EQ(Achieve(AchievementStatus::SpinFever), 1);
    EXPECT_EQ(Achieve(AchievementStatus::TooLucky), 1);
    EXPECT_EQ(Achieve(AchievementStatus::LuckyDuck), credit - 300);
    EXPECT_EQ(Achieve(AchievementStatus::GetitStraight), 1);
    EXPECT_EQ(Achieve(AchievementStatus::BananaSplit), 1);
    EXPECT_EQ(Achieve(AchievementStatus::TheCornerist), 1);
    EXPECT_EQ(Achieve(AchievementStatus::BytheDozen), 1);
    EXPECT_EQ(Achieve(AchievementStatus::RedasARose), 0);
    EXPECT_EQ(record().PlayerGift, 1);
    session_->Wait(1);
    // Back to betting: the tray is open and the stacks are gone.
    EXPECT_FALSE(Visible("Canvas/TableParent/wheel/roulettebg/SpinResult"));
    EXPECT_FALSE(Visible("Canvas/TableParent/chipBgMask"));
    EXPECT_TRUE(table_->Bets.BetInfos.empty());
    EXPECT_EQ(engine::World::Find("Canvas/MoveLayer/stack_red"), nullptr);
    EXPECT_EQ(table_->Front->rect().localRotation, 0);
}

struct RoundCase {
    const char* name;
    int32_t number;
    std::vector<Bet> bets;
    int64_t balance;  // after the round
    int32_t exp;      // experience gained (CalcExp of the stake)
    int32_t energy;   // favo-box energy (CalcEnergy of the stake)
    float blackSheep;
};

class RoundTable : public TableSpinTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(RoundTable, BalanceExperienceAndEnergyAfterSettlement) {
    const RoundCase& c = GetParam();
    Place(c.bets);
    SpinTo(c.number);
    RunRound();
    EXPECT_EQ(record().PlayerChip, c.balance);
    EXPECT_EQ(record().PlayerExp, c.exp);
    EXPECT_EQ(record().FavoBoxCount, c.energy);
    EXPECT_EQ(Achieve(AchievementStatus::TheBlackSheep), c.blackSheep);
    EXPECT_EQ(table_->fakePlayerChip(), c.balance);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, RoundTable,
    ::testing::Values(
        RoundCase{"RedOnSeven", 7, {{3, "red"}}, kStartChips + 100, 1, 1, 0},
        RoundCase{"ZeroBeatsOutsideBets",
                  0,
                  {{3, "red"}, {3, "even"}, {3, "row_1"}},
                  kStartChips - 300,
                  3,
                  1,
                  1},
        RoundCase{
            "DoubleZeroStraight", 37, {{1, "1_37"}, {1, "1_0"}}, kStartChips - 20 + 360, 1, 1, 0},
        RoundCase{"TopLineOnDoubleZero", 37, {{3, "5_0"}}, kStartChips - 100 + 700, 1, 1, 0},
        RoundCase{"RowPaysThree",
                  35,
                  {{4, "row_2"}, {2, "18_19"}},
                  kStartChips - 550 + 1500 + 100,
                  5,
                  2,
                  0},
        RoundCase{"BigStakeLevelsCurve",
                  36,
                  {{5, "1_1"}, {5, "1_2"}, {4, "black"}},
                  kStartChips - 2500,
                  13,
                  8,
                  1}),
    [](const auto& param) { return std::string(param.param.name); });

struct CreditCase {
    const char* name;
    std::vector<Bet> bets;  // in placement order, on number 7 (red, odd)
    double creditAfter;     // seconds after the settlement
    int64_t balance;
    int64_t winNum;  // losing stakes are not subtracted
};

class CreditTiming : public TableSpinTest, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(CreditTiming, WinnersLandAfterTheirDelay) {
    const CreditCase& c = GetParam();
    Place(c.bets);
    SpinTo(7);
    // Run to the settlement (S + 1.7 s), then watch the balance frame by frame.
    while (table_->Round.startRoll)
        session_->Frames(1);
    const double settled = engine::Time::realtimeSinceStartup;
    const int64_t before = record().PlayerChip;
    while (record().PlayerChip == before && engine::Time::realtimeSinceStartup < settled + 4)
        session_->Frames(1);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup - settled, c.creditAfter, 1.5 / 30);
    EXPECT_EQ(record().PlayerChip, c.balance);
    EXPECT_EQ(table_->Round.winNum, c.winNum);
}

INSTANTIATE_TEST_SUITE_P(
    Settlement, CreditTiming,
    ::testing::Values(
        CreditCase{"NoLoser", {{3, "red"}, {3, "odd"}}, 1.45, kStartChips + 200, 200},
        CreditCase{"WinnerBeforeTheLoser", {{3, "red"}, {3, "black"}}, 2.45, kStartChips, 100},
        CreditCase{"WinnerAfterTheLoser", {{3, "black"}, {3, "red"}}, 2.5, kStartChips, 100}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TableSpinTest, AnnouncerSpeaksColourNumberParityOneSecondApart) {
    struct Case {
        int32_t number;
        std::vector<std::string> clips;
    } cases[] = {
        {0, {"Audios/f/0"}},
        {37, {"Audios/f/37"}},
        {17, {"Audios/f/black", "Audios/f/17", "Audios/f/odd"}},
        {36, {"Audios/f/red", "Audios/f/36", "Audios/f/even"}},
    };
    for (const Case& c : cases) {
        Place({{1, "1_5"}});
        recorder_->ClearPlayed();
        SpinTo(c.number);
        session_->Wait(8);
        std::vector<std::string> spoken;
        std::vector<double> times;
        for (const auto& p : recorder_->Played()) {
            if (p.path.starts_with("Audios/f/")) {
                spoken.push_back(p.path);
                times.push_back(p.time);
            }
        }
        EXPECT_EQ(spoken, c.clips) << c.number;
        for (size_t i = 1; i < times.size(); ++i)
            EXPECT_NEAR(times[i] - times[i - 1], 1.0, 1.5 / 30) << c.number;
        // The first clip follows the ball's landing at 4.8 s.
        RunRound();
    }
}

TEST(BallAngleTest, RestsOnThePocketCentre) {
    EXPECT_NEAR(game::TableRound::BallAngleOf(0, game::Wheel::American()), 355.263, 0.001);
    EXPECT_NEAR(game::TableRound::BallAngleOf(37, game::Wheel::American()), 175.263, 0.001);
    EXPECT_NEAR(game::TableRound::BallAngleOf(2, game::Wheel::American()), 4.737, 0.001);
    EXPECT_EQ(game::TableRound::BallAngleOf(99, game::Wheel::American()), 0);
    // One zero: pocket index i of 37 (26 is the last, 5 the middle one).
    EXPECT_NEAR(game::TableRound::BallAngleOf(0, game::Wheel::European()), 360 - 180.0 / 37, 0.001);
    EXPECT_NEAR(game::TableRound::BallAngleOf(26, game::Wheel::European()), 180.0 / 37, 0.001);
    EXPECT_EQ(game::TableRound::BallAngleOf(37, game::Wheel::European()), 0);
}

TEST_F(TableSpinTest, BallLandsInThePocketAndTurnsWithTheWheel) {
    Place({{1, "red"}});
    SpinTo(37);
    session_->Wait(4.7);
    EXPECT_FALSE(Visible("Canvas/TableParent/wheel/roulettebg/showresult"));
    session_->Wait(0.2);
    EXPECT_TRUE(table_->Round.ballStatic);
    EXPECT_EQ(table_->Ball->parent(), table_->Front);
    EXPECT_GT(table_->Ball->rect().pivot.y, 0.185f);
    EXPECT_EQ(table_->Round.spinShowResultText->text, "00");
    // Its angle on screen is the wheel's plus its own: the pocket of 00 under the wheel turn.
    const float onScreen = table_->Ball->rect().rotation();
    const float expected = table_->Front->rect().localRotation + table_->Round.ballAngle;
    EXPECT_NEAR(std::remainder(onScreen - expected, 360.f), 0, 0.01);
    session_->Wait(1.3);
    EXPECT_EQ(table_->Round.spinResultText->text, "00");
}

TEST_F(TableSpinTest, BackKeyMidSpinSettlesTheRoundAtOnce) {
    Place({{3, "red"}, {3, "1_7"}, {3, "black"}});
    SpinTo(7);
    session_->Wait(3);
    ASSERT_TRUE(table_->Round.startRoll);
    table_->BackKeyPressed();
    // Booked at once: 200 + 3600 back on 300 staked, experience, energy, history, counters.
    EXPECT_FALSE(table_->Round.startRoll);
    EXPECT_TRUE(table_->Round.settledAtOnce());
    EXPECT_EQ(record().PlayerChip, kStartChips - 300 + 200 + 3600);
    EXPECT_EQ(record().PlayerExp, 3);
    EXPECT_EQ(record().FavoBoxCount, 1);
    EXPECT_EQ(ledger().HistorySpinList[1].back(), 7);
    EXPECT_EQ(Achieve(AchievementStatus::RedasARose), 1);
    EXPECT_EQ(Achieve(AchievementStatus::GetitStraight), 1);
    EXPECT_EQ(Achieve(AchievementStatus::TooLucky), 1);
    EXPECT_EQ(ledger().PendingCoin("Collect"), 0);
    // Nothing more arrives later, whatever was still running.
    const int64_t booked = record().PlayerChip;
    session_->Wait(8);
    EXPECT_EQ(record().PlayerChip, booked);
}

TEST_F(TableSpinTest, AppGoingAwayMidSpinSettlesOnceAndShowsTheResultOnReturn) {
    Place({{4, "1_20"}});
    SpinTo(20);
    session_->Wait(5);
    engine::App::SetPaused(true);
    EXPECT_EQ(record().PlayerChip, kStartChips - 500 + 36 * 500);
    engine::App::SetPaused(false);
    session_->Frames(1);
    EXPECT_TRUE(Visible("Canvas/TableParent/wheel/roulettebg/showresult"));
    EXPECT_EQ(table_->Round.spinShowResultText->text, "20");
    EXPECT_FALSE(table_->Round.startRoll);
    session_->Wait(10);
    EXPECT_EQ(record().PlayerChip, kStartChips - 500 + 36 * 500);
    EXPECT_EQ(ledger().HistorySpinList[1].back(), 20);
    // Betting goes on.
    PickChip(1);
    TapSpot("red");
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 10);
}

TEST_F(TableSpinTest, LevelUpFromAnInstantSettlementWaitsForTheNextTable) {
    record().PlayerExp = 39;  // one short of level 2 (40)
    Place({{3, "red"}});
    SpinTo(3);
    session_->Wait(2);
    table_->BackKeyPressed();
    EXPECT_EQ(record().PlayerLevel, 1);
    EXPECT_EQ(record().PlayerExp, 40);
    // The next table opens (after whatever the back button loaded) and levels up.
    session_->Frames(2);
    for (engine::Node* root : engine::World::Roots())
        engine::Destroy(root);
    session_->Frames(1);
    BuildScene();
    session_->Frames(2);
    EXPECT_EQ(record().PlayerLevel, 2);
    EXPECT_EQ(record().PlayerExp, 0);
}

TEST_F(TableSpinTest, ChipsPlacedBeforeTheCreditStayOffTheShownBalance) {
    Place({{3, "red"}});
    SpinTo(7);
    while (table_->Round.startRoll)
        session_->Frames(1);
    // Settled, credit on its way, tray still closed: a tap is taken.
    PickChip(3);  // the tray is closed: picking does nothing, the last chip stays selected
    TapSpot("black");
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 100);
    session_->Wait(2);  // the credit lands
    EXPECT_EQ(record().PlayerChip, kStartChips + 100);
    EXPECT_EQ(table_->totalBet(), 100);
    EXPECT_EQ(table_->fakePlayerChip(), kStartChips);
}

// From the press on, the store holds the round: the stake gone and the round in flight at the
// press, the booked record once it is booked; so does the record's copy outside the store. A
// launch from what they hold at any moment (as after a kill) comes back to the round's result,
// win or loss, never the balance from before the spin nor a round paid twice: from the store,
// from the copy when the store lost the record, and from whichever is newer when one of them
// stopped taking saves after the press.
TEST_F(TableSpinTest, EveryMomentOfARoundStoresItsResult) {
    namespace fs = std::filesystem;
    using game::GameDataManager;
    engine::KeyValueStore& store = engine::GetKeyValueStore();
    struct CopyFile {
        fs::path dir = fs::temp_directory_path() / ("p38-table-copy-" + engine::NewUuidV4());
        CopyFile() {
            fs::create_directories(dir);
            engine::RecordCopy::SetFile(dir / engine::RecordCopy::kFileName);
        }
        ~CopyFile() {
            engine::RecordCopy::SetFile({});
            fs::remove_all(dir);
        }
    } copyFile;
    struct Stored {
        const char* moment;
        std::optional<std::string> record, round, saves;
        std::optional<engine::RecordCopy::Copy> copy;
    };
    const char* const keys[] = {GameDataManager::DataKey, GameDataManager::RoundKey,
                                GameDataManager::SaveNumberKey};
    // The next launch: the record read back from what the store and the copy hold (null: the
    // store lost the record, or there is no copy), the ledger started on it, the round booked.
    const auto launchFrom = [&](const Stored* inStore, const Stored* inCopy) {
        for (const char* key : keys)
            store.DeleteKey(key);
        if (inStore) {
            const std::optional<std::string>* values[] = {&inStore->record, &inStore->round,
                                                          &inStore->saves};
            for (size_t i = 0; i < std::size(keys); ++i)
                if (*values[i]) store.SetString(keys[i], **values[i]);
        }
        fs::remove(engine::RecordCopy::File());
        if (inCopy) {
            const engine::RecordCopy::Copy& c = *inCopy->copy;
            EXPECT_TRUE(engine::RecordCopy::Write(c.text, c.save, c.journal));
        }
        ledger().Reset();
        GameDataManager::LoadData();
        ledger().Init();
        if (const std::string& round = GameDataManager::LoadedRoundInFlight(); !round.empty())
            game::StartupHooks::BookRoundInFlight(round);
        return GameDataManager::GameData ? record().PlayerChip : -1;
    };
    struct Case {
        const char* name;
        int32_t number;  // 100 on red
        int64_t change;
    } cases[] = {
        {"lost", 2, -100},
        {"won", 1, -100 + 200},
        {"zero", 0, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t settled = record().PlayerChip + c.change;
        std::vector<Stored> moments;
        const auto keep = [&](const char* moment) {
            moments.push_back({moment, store.GetString(GameDataManager::DataKey),
                               store.GetString(GameDataManager::RoundKey),
                               store.GetString(GameDataManager::SaveNumberKey),
                               engine::RecordCopy::Read()});
            ASSERT_TRUE(moments.back().record);
            ASSERT_TRUE(moments.back().copy);
        };
        Place({{3, "red"}});
        SpinTo(c.number);
        keep("at the press");
        ASSERT_TRUE(moments.back().round) << "the round in flight is stored at the press";
        EXPECT_EQ(moments.back().copy->journal, *moments.back().round) << "and copied";
        EXPECT_EQ(game::SaveDataHelper::Decode<game::GameData>(*moments.back().record).PlayerChip,
                  record().PlayerChip)
            << "with the stake taken (and the drawn round's nonce advanced)";
        session_->Wait(2);
        keep("while the wheel turns");
        while (table_->Round.startRoll)
            session_->Frames(1);
        keep("settled, its chips on their way");
        session_->Wait(3);
        keep("its chips landed");
        EXPECT_FALSE(moments.back().round) << "a booked round is no longer in flight";
        EXPECT_EQ(moments.back().copy->journal, "");
        EXPECT_EQ(record().PlayerChip, settled);
        const auto played = std::move(GameDataManager::GameData);
        const Stored& press = moments.front();
        for (const Stored& kept : moments) {
            SCOPED_TRACE(kept.moment);
            EXPECT_EQ(launchFrom(&kept, nullptr), settled) << "from the store";
            EXPECT_EQ(launchFrom(nullptr, &kept), settled) << "from the copy, the store damaged";
            EXPECT_EQ(launchFrom(&press, &kept), settled) << "the store left at the press";
            EXPECT_EQ(launchFrom(&kept, &press), settled) << "the copy left at the press";
        }
        // The game goes on from the round as played; the store holds it again.
        GameDataManager::GameData = std::make_unique<game::GameData>(*played);
        store.DeleteKey(GameDataManager::RoundKey);
        ledger().Reset();
        ledger().Init();
        ledger().PlayModeId = 1;
        game::SaveService::SaveData();
        RunRound();
    }
}

TEST_F(TableSpinTest, SpinPressedWhileTheLastResultShowsRunsToItsEnd) {
    Place({{3, "red"}});
    SpinTo(7);
    while (table_->Round.startRoll)
        session_->Frames(1);
    session_->Wait(0.5);  // the label is still up
    TapSpot("1_20");
    SpinTo(20);
    ASSERT_TRUE(table_->Round.startRoll);
    RunRound();
    EXPECT_FALSE(table_->Round.startRoll);
    EXPECT_EQ(record().PlayerChip, kStartChips + 100 - 100 + 3600);
    EXPECT_EQ(ledger().HistorySpinList[1].back(), 20);
}

TEST_F(TableSpinTest, StakeAboveTheBalanceAtThePressIsRefused) {
    Place({{5, "red"}, {5, "black"}});
    record().PlayerChip = 1500;  // something took chips since they were placed
    Spin();
    EXPECT_EQ(table_->alerts, (std::vector<int>{1}));
    EXPECT_FALSE(table_->Round.startRoll);
    EXPECT_EQ(record().PlayerChip, 1500);
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 2000);
}

// The gift count is capped at twenty; a tampered record's counters at the 32-bit maximum stay
// there instead of overflowing into negative values.
TEST_F(TableSpinTest, GiftCountIsCappedAtTwentyAndCountersNeverOverflow) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t gift, energy;
        int32_t giftAfter, energyAfter;
    } cases[] = {{20, 0, 20, 1}, {kMax, kMax, 20, kMax}, {kMax, kMax - 1, 20, kMax}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gift);
        record().PlayerGift = c.gift;
        record().FavoBoxCount = c.energy;
        Place({{1, "red"}});
        SpinTo(1);
        EXPECT_EQ(record().PlayerGift, c.giftAfter);
        RunRound();
        EXPECT_EQ(record().FavoBoxCount, c.energyAfter);
    }
    EXPECT_EQ(Achieve(AchievementStatus::SpinFever), 3);
}

TEST_F(TableSpinTest, WinningSquaresBlinkThreeTimes) {
    Place({{1, "1_36"}});
    SpinTo(36);
    session_->Wait(6.0 + 1.75);
    EXPECT_EQ(table_->Round.showSpinNumList,
              (std::vector<std::string>{"mask_even", "mask_18_19", "mask_column_25", "mask_row_3",
                                        "mask_36", "mask_red"}));
    int lit = 0;
    bool was = false;
    for (int f = 0; f < 75; ++f) {
        session_->Frames(1);
        const bool now = Visible("Canvas/TableParent/MaskLayer/mask_36");
        if (now && !was) ++lit;
        was = now;
    }
    EXPECT_EQ(lit, 3);
}

}  // namespace
}  // namespace p38test
