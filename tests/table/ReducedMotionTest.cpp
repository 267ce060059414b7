// Reduced motion: the run of a spin with and without it (plain timings: the ball rests on its
// pocket either way, the short run is shorter and never faster), and rounds on the table with
// the switch off and on: the same seeded draw, the same booking, the result shown at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TableSceneFixture.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/XmlHelper.h"
#include "game/table/SpinTimings.h"

namespace p38test {
namespace {

using game::SpinTimings;
using game::TableRound;

TEST(SpinTimingsTest, TheFullRunKeepsTheTableTimes) {
    const SpinTimings t = SpinTimings::For(false, 2);
    EXPECT_EQ(t.tableSlideX, 450);
    EXPECT_EQ(t.tableSlideSeconds, 1);
    EXPECT_EQ(t.wheelTurn, -450);
    EXPECT_EQ(t.wheelSeconds, 2 * 3.f);
    EXPECT_EQ(t.ballSeconds, 2 * 2.4f);
    EXPECT_EQ(t.dropBefore, 1);
    EXPECT_EQ(t.dropRate, 0.5f);
    EXPECT_TRUE(t.resultAnimated);
    EXPECT_EQ(t.settleAt, 1.7f);
    EXPECT_EQ(t.resultSeconds, 3.9f);
    // The ball's turn is its resting angle plus three laps, to the last bit.
    for (int32_t n = 0; n <= 37; ++n) {
        const float a = TableRound::BallAngleOf(n, game::Wheel::American());
        EXPECT_EQ(t.BallTurn(a), a + 1080) << n;
    }
    // The base duration still sets the wheel's and the ball's time.
    const SpinTimings quick = SpinTimings::For(false, 1);
    EXPECT_EQ(quick.wheelSeconds, 3.f);
    EXPECT_EQ(quick.ballSeconds, 2.4f);
    EXPECT_EQ(quick.BallTurn(10), 1090);
}

TEST(SpinTimingsTest, EveryRunRestsTheBallOnItsPocket) {
    for (bool reduced : {false, true}) {
        const SpinTimings t = SpinTimings::For(reduced, 2);
        for (int32_t n = 0; n <= 37; ++n) {
            const float a = TableRound::BallAngleOf(n, game::Wheel::American());
            const float turn = t.BallTurn(a);
            // Seen from the wheel at the landing, the ball lies at its pocket's angle.
            const float inWheel = turn - t.WheelAngleAt(t.ballSeconds);
            EXPECT_NEAR(std::remainder(inWheel - a, 360.f), 0, 0.01) << reduced << " " << n;
            EXPECT_GE(turn, t.ballMinTravel) << reduced << " " << n;
            EXPECT_LT(turn, t.ballMinTravel + 360) << reduced << " " << n;
        }
        // The frame tail's drop at 30 and 60 frames a second puts the ball in the pockets
        // (pivot y above 0.185) before it lands, and not a frame before it starts to drop.
        for (float dt : {1 / 30.f, 1 / 60.f}) {
            float left = t.ballSeconds, pivot = -0.3f, inAt = -1;
            for (float time = dt; time <= t.ballSeconds + 1e-4f; time += dt) {
                left -= dt;
                if (left < t.dropBefore) pivot += t.dropRate * dt;
                if (pivot > 0.185f && inAt < 0) inAt = time;
            }
            EXPECT_GT(inAt, t.ballSeconds - t.dropBefore) << reduced << " " << dt;
            EXPECT_LE(inAt, t.ballSeconds) << reduced << " " << dt;
        }
    }
}

TEST(SpinTimingsTest, ReducedMotionIsShorterCalmerAndNeverFaster) {
    const SpinTimings full = SpinTimings::For(false, 2);
    const SpinTimings calm = SpinTimings::For(true, 2);
    EXPECT_EQ(calm.tableSlideSeconds, 0);
    EXPECT_FALSE(calm.resultAnimated);
    EXPECT_EQ(calm.settleAt, 0);
    EXPECT_LT(calm.wheelSeconds + calm.resultSeconds, (full.wheelSeconds + full.resultSeconds) / 2);
    EXPECT_LT(std::fabs(calm.wheelTurn / calm.wheelSeconds),
              std::fabs(full.wheelTurn / full.wheelSeconds));
    float fastestCalm = 0, slowestFull = 1e9f;
    for (int32_t n = 0; n <= 37; ++n) {
        const float a = TableRound::BallAngleOf(n, game::Wheel::American());
        fastestCalm = std::max(fastestCalm, calm.BallTurn(a) / calm.ballSeconds);
        slowestFull = std::min(slowestFull, full.BallTurn(a) / full.ballSeconds);
    }
    EXPECT_LE(fastestCalm, slowestFull);
}

// ---- On the table ----

struct Booked {
    int32_t number = -1;
    int64_t chips = 0;
    int32_t exp = 0;
    int32_t energy = 0;
    int32_t gift = 0;
    std::vector<int32_t> history;
    std::vector<float> counters;
    friend bool operator==(const Booked&, const Booked&) = default;
};

class ReducedMotionTable : public TableTest {
  protected:
    // A fresh table (the same seed each time), a round of three bets on the drawn number.
    Booked PlayRound(bool reduced) {
        Open(1280, 720);
        record().ReducedMotion = reduced;
        for (auto [tray, key] : {std::pair{3, "red"}, {2, "1_17"}, {4, "column_13"}}) {
            PickChip(tray);
            TapSpot(key);
        }
        Spin();
        RunRound();
        return BookedNow();
    }
    // What the rounds so far have booked.
    Booked BookedNow() {
        Booked b;
        b.number = table_->Round.SpinResult;
        b.chips = record().PlayerChip;
        b.exp = record().PlayerExp;
        b.energy = record().FavoBoxCount;
        b.gift = record().PlayerGift;
        b.history = ledger().HistorySpinList[1];
        for (const auto& info : record().AchieveCompleteInfoList)
            b.counters.push_back(info.FinishCount);
        return b;
    }
};

TEST_F(ReducedMotionTable, TheSameDrawIsBookedTheSame) {
    const Booked full = PlayRound(false);
    const Booked calm = PlayRound(true);
    EXPECT_EQ(full.number, calm.number);
    EXPECT_EQ(full.chips, calm.chips);
    EXPECT_TRUE(full == calm);
    EXPECT_NE(full.chips, kStartChips);  // the round was booked at all
    EXPECT_EQ(full.history.back(), full.number);
}

TEST_F(ReducedMotionTable, QuickSpinBooksTheSameRoundsAndRecordAsTheFullRun) {
    // The same seed, the same bets, five rounds each; quick spin on against off.
    struct Played {
        std::vector<Booked> rounds;
        std::string record;  // the stored form, the switch and the save's clock left out
        double seconds = 0;  // the press to the tray open again, each round
    };
    auto play = [&](bool quick) {
        Played p;
        Open(1280, 720);
        record().QuickSpin = quick;
        for (int round = 0; round < 5; ++round) {
            for (auto [tray, key] : {std::pair{3, "red"}, {1, "1_0"}, {2, "18_19"}}) {
                PickChip(tray);
                TapSpot(key);
            }
            Spin();
            double waited = 0;
            for (; waited < 15 && table_->Round.TrayHeldByRound(); waited += 0.1)
                session_->Wait(0.1);
            p.seconds = std::max(p.seconds, waited);
            for (double more = 0; more < 15 && table_->Round.RoundInProgress(); more += 0.1)
                session_->Wait(0.1);  // the paid chips have landed
            p.rounds.push_back(BookedNow());
        }
        game::GameData stored = record();
        stored.QuickSpin = false;
        stored.ExitTime = {};
        p.record = game::XmlHelper::SerializeObjectToString(stored);
        return p;
    };
    const Played full = play(false);
    const Played quick = play(true);
    ASSERT_EQ(full.rounds.size(), quick.rounds.size());
    for (size_t i = 0; i < full.rounds.size(); ++i) {
        SCOPED_TRACE("round " + std::to_string(i));
        EXPECT_EQ(full.rounds[i].number, quick.rounds[i].number);
        EXPECT_EQ(full.rounds[i].chips, quick.rounds[i].chips);
        EXPECT_EQ(full.rounds[i].exp, quick.rounds[i].exp);
        EXPECT_TRUE(full.rounds[i] == quick.rounds[i]);
    }
    EXPECT_EQ(full.record, quick.record);
    EXPECT_NE(full.rounds.back().chips, kStartChips);
    // The tray opens again after the short round (about 4 s), or after the full run (9.9 s).
    EXPECT_LT(quick.seconds, 5);
    EXPECT_GT(full.seconds, 9);
    // Off again, the record is stored as before the switch.
    record().QuickSpin = false;
    EXPECT_EQ(game::XmlHelper::SerializeObjectToString(record()).find("QuickSpin"),
              std::string::npos);
}

TEST_F(ReducedMotionTable, TheResultShowsAtOnceWhenTheWheelStops) {
    const std::string label = "Canvas/TableParent/wheel/roulettebg/SpinResult";
    record().ReducedMotion = true;
    PickChip(3);
    TapSpot("red");
    SpinTo(7);
    session_->Wait(1);
    EXPECT_EQ(table_->TableParent->rect().localPosition().x, 0);  // the table stays put
    EXPECT_TRUE(table_->Round.roll);
    session_->Wait(1.1);  // the ball has landed (2 s)
    EXPECT_TRUE(table_->Round.ballStatic);
    EXPECT_GT(table_->Ball->rect().pivot.y, 0.185f);
    EXPECT_TRUE(Visible("Canvas/TableParent/wheel/roulettebg/showresult"));
    const float inWheel = table_->Ball->rect().rotation() - table_->Front->rect().localRotation;
    EXPECT_NEAR(std::remainder(inWheel - table_->Round.ballAngle, 360.f), 0, 0.01);
    session_->Wait(0.45);  // the wheel has stopped (2.4 s): label shown still, bets settled
    ASSERT_TRUE(Visible(label));
    EXPECT_EQ(table_->Round.spinResultText->text, "7");
    EXPECT_EQ(table_->Round.spinResultText->color.a, 255);
    EXPECT_EQ(table_->Round.spinResult->rect().localScale.x, 1);
    EXPECT_FALSE(table_->Round.startRoll);
    session_->Wait(1.5);  // the winnings have flown in
    EXPECT_EQ(record().PlayerChip, kStartChips + 100);
    EXPECT_TRUE(Visible(label));
    session_->Wait(0.6);  // the tray is open again 2 s after the stop
    EXPECT_FALSE(Visible(label));
    EXPECT_FALSE(Visible("Canvas/TableParent/chipBgMask"));
    EXPECT_EQ(table_->Front->rect().localRotation, 0);
}

TEST_F(ReducedMotionTable, TheSwitchOffKeepsTheFullRun) {
    PickChip(3);
    TapSpot("red");
    SpinTo(7);
    session_->Wait(1.05);
    EXPECT_NEAR(table_->TableParent->rect().localPosition().x, 450, 0.5);
    session_->Wait(1.5);  // where the short run would be settled, this one still rolls
    EXPECT_TRUE(table_->Round.startRoll);
    EXPECT_FALSE(Visible("Canvas/TableParent/wheel/roulettebg/SpinResult"));
    // A switch turned on mid-spin leaves the round in flight as it started.
    record().ReducedMotion = true;
    session_->Wait(3.6);  // 6.15 s: the wheel has stopped
    EXPECT_TRUE(table_->Round.startRoll);
    EXPECT_TRUE(Visible("Canvas/TableParent/wheel/roulettebg/SpinResult"));
    EXPECT_GT(table_->Round.spinResult->rect().localScale.x, 1);  // still zooming in
}

}  // namespace
}  // namespace p38test
