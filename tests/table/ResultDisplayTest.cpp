// The result presented on the shipped table: the banner says what the round did (a win with
// its net, chips paid back, or nothing), a straight-up win and each big-win tier get their
// moment and the croupier's call, calmer under reduced motion and shorter under quick spin,
// and the winning number's medallion takes the number's colour and rests over the wheel,
// clear of the bets and the Favourites button. With P38_SHOT_DIR set, each moment is shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "RealTableSceneFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/shell/ComfortSettings.h"

namespace p38test {
namespace {

constexpr const char* kWheel = "Canvas/TableParent/Wheel/";
constexpr const char* kBanner = "Canvas/TableParent/Wheel/roulettebg/ResultBanner";
constexpr const char* kBigWin = "Canvas/TableParent/Wheel/roulettebg/BigWin";

class ResultDisplay : public RealTableSceneTest {
  protected:
    std::string BannerText() const {
        engine::Node* t = engine::World::Find(std::string(kBanner) + "/Text");
        return t ? t->GetComponent<engine::Text>()->text : "";
    }
    std::string MomentTitle() const {
        if (!Visible(kBigWin)) return "";
        return engine::World::Find(std::string(kBigWin) + "/title")
            ->GetComponent<engine::Text>()
            ->text;
    }
    int ThrownChips() const {
        int n = 0;
        for (const auto& c : engine::World::Find(std::string(kBigWin) + "/chips")->children())
            n += c->activeSelf();
        return n;
    }
    bool Called(const std::string& clip) const {
        const auto played = PlayedSounds();
        return std::find(played.begin(), played.end(), clip) != played.end();
    }
};

TEST_F(ResultDisplay, EachRoundSaysWhatItDidAndTheNumberShowsItsColour) {
    struct Bet {
        int tray;  // 1: 10, 2: 50, 3: 100, 4: 500
        const char* key;
    };
    struct Case {
        std::vector<Bet> bets;
        int32_t number;
        const char* banner;
        const char* moment;  // its title, "" for none
        const char* call;    // the croupier's, "" for none
        const char* label;
    } cases[] = {
        {{{1, "1_17"}, {3, "red"}, {3, "black"}},
         17,
         "WIN +350",
         "STRAIGHT UP!",
         "Audios/f/straightup",
         "Textures/Table/result_label"},
        {{{3, "red"}}, 7, "WIN +100", "", "", "Textures/Table/result_label_red"},
        {{{3, "red"}, {3, "black"}}, 7, "Paid 200", "", "", "Textures/Table/result_label_red"},
        {{{3, "black"}}, 0, "No win", "", "", "Textures/Table/result_label_green"},
        {{{4, "red"}, {1, "1_37"}},
         37,
         "Paid 360",
         "STRAIGHT UP!",
         "Audios/f/straightup",
         "Textures/Table/result_label_green"},
        // The tiers, by the net against the stake: a street (11 times), a split (17), a
        // straight up (35) alone.
        {{{2, "3_16"}},
         17,
         "WIN +550",
         "BIG WIN!",
         "Audios/f/bigwin",
         "Textures/Table/result_label"},
        {{{2, "2_17_20"}},
         17,
         "WIN +850",
         "HUGE WIN!",
         "Audios/f/hugewin",
         "Textures/Table/result_label"},
        {{{2, "1_17"}},
         17,
         "WIN +1,750",
         "MEGA WIN!",
         "Audios/f/megawin",
         "Textures/Table/result_label"},
    };
    const char* shots = std::getenv("P38_SHOT_DIR");
    session_->Wait(1.6);  // the tray hop
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banner);
        recorder_->ClearPlayed();
        for (const Bet& b : c.bets) {
            PickChip(b.tray);
            ASSERT_TRUE(session_->Tap(RealSpot(b.key))) << b.key;
        }
        SpinTo(c.number);
        session_->Wait(6.0 + 1.5);
        EXPECT_FALSE(Visible(kBanner)) << "not before the bets are settled";
        session_->Wait(1.0);  // settled at S + 1.7
        EXPECT_TRUE(Visible(kBanner));
        EXPECT_EQ(MomentTitle(), c.moment);
        // The moment is drawn under the stacks and the chips being paid (the table's layer,
        // then the stacks' layer and the payout chips above it), so it never covers them.
        const int table = engine::World::Find("Canvas/TableParent")->GetSiblingIndex();
        EXPECT_GT(engine::World::Find("Canvas/MoveLayer")->GetSiblingIndex(), table);
        int payouts = 0;
        for (const auto& n : engine::World::Find("Canvas")->children()) {
            if (n->name().rfind("payout_", 0) != 0) continue;
            ++payouts;
            EXPECT_GT(n->GetSiblingIndex(), table);
        }
        EXPECT_EQ(payouts > 0, std::string(c.banner).rfind("No win", 0) != 0);
        if (shots && *c.moment)
            Shot(std::string("moment_") + c.moment[0] + c.moment[1] + c.moment[2]);
        session_->Wait(2.0);  // the longest count-up (a mega win's, 2.4 s) is done
        EXPECT_EQ(BannerText(), c.banner);
        for (const char* call :
             {"Audios/f/straightup", "Audios/f/bigwin", "Audios/f/hugewin", "Audios/f/megawin"})
            EXPECT_EQ(Called(call), std::string(call) == c.call) << call;
        EXPECT_EQ(table_->Round.spinResultImage->sprite, c.label);
        // The medallion at rest: over the wheel, off the board, the outside spots and the
        // Favourites button.
        const engine::Rect label = table_->Round.spinResult->rect().ScreenRect();
        const engine::Rect plate =
            engine::World::Find(std::string(kWheel) + "plate")->rect().ScreenRect();
        EXPECT_GE(label.x, plate.x);
        EXPECT_LE(label.xMax(), plate.xMax());
        EXPECT_GE(label.y, plate.y);
        EXPECT_LE(label.yMax(), plate.yMax());
        for (const char* other :
             {"Canvas/TableParent/board/frame", "Canvas/TableParent/Favourites/favBtn"})
            if (engine::Node* n = engine::World::Find(other); n && n->activeInHierarchy()) {
                EXPECT_FALSE(engine::Rect::Intersect(label, n->rect().ScreenRect()).width > 0)
                    << other;
            }
        session_->Wait(3.0);  // past the longest moment (a mega win's, 4.6 s from S + 1.7)
        EXPECT_FALSE(Visible(kBanner)) << "gone when the display and its moment have ended";
        EXPECT_FALSE(Visible(kBigWin));
    }
}

TEST_F(ResultDisplay, TheNumberShowsItsColourInEveryMode) {
    // The label is drawn anew each round: each number's colour differs from the one before,
    // so a label left as the last round or the layout made it shows here.
    struct Mode {
        const char* name;
        bool reduced, quick;
        double shownAt;  // seconds from the press to the label fully in view
    } modes[] = {{"full motion", false, false, 6.0 + 0.6},
                 {"reduced motion", true, false, 2.4 + 0.1},
                 {"quick spin", false, true, 2.4 + 0.1}};
    struct Colour {
        int32_t number;
        const char* text;
        const char* label;
    } colours[] = {{3, "3", "Textures/Table/result_label_red"},
                   {17, "17", "Textures/Table/result_label"},
                   {0, "0", "Textures/Table/result_label_green"},
                   {32, "32", "Textures/Table/result_label_red"},
                   {37, "00", "Textures/Table/result_label_green"},
                   {2, "2", "Textures/Table/result_label"}};
    const engine::Color opaqueWhite{255, 255, 255, 255};
    session_->Wait(1.6);  // the tray hop
    for (const Mode& mode : modes) {
        record().ReducedMotion = mode.reduced;
        record().QuickSpin = mode.quick;
        game::ComfortSettings::Changed();
        for (const Colour& c : colours) {
            SCOPED_TRACE(std::string(mode.name) + ", " + c.text);
            PickChip(1);
            ASSERT_TRUE(session_->Tap(RealSpot("red")));
            SpinTo(c.number);
            session_->Wait(mode.shownAt);
            ASSERT_TRUE(table_->Round.spinResult->activeInHierarchy());
            EXPECT_EQ(table_->Round.spinResultImage->sprite, c.label);
            EXPECT_EQ(table_->Round.spinResultImage->color, opaqueWhite);
            EXPECT_EQ(table_->Round.spinResultText->text, c.text);
            EXPECT_EQ(table_->Round.spinResultText->color, opaqueWhite);
            session_->Wait(8);  // the display has ended and the tray is open
            ASSERT_FALSE(table_->Round.spinResult->activeInHierarchy());
        }
    }
}

// "Total Bet" keeps the round's stake while its chips are on the table: through the spin, and
// after the settlement while the paid and lost chips leave; a chip placed then shows the new
// bets' total; once the chips are gone it reads 0.
TEST_F(ResultDisplay, TotalBetShowsTheRoundsStakeWhileItsChipsAreOnTheTable) {
    const auto total = [] {
        return engine::World::Find("Canvas/TableParent/betInfo/betText")
            ->GetComponent<engine::Text>()
            ->text;
    };
    session_->Wait(1.6);
    PickChip(3);  // 100 on red and on black: one is paid, one lost
    ASSERT_TRUE(session_->Tap(RealSpot("red")));
    ASSERT_TRUE(session_->Tap(RealSpot("black")));
    EXPECT_EQ(total(), "200");
    SpinTo(7);
    session_->Wait(3);
    EXPECT_EQ(total(), "200") << "while the wheel turns";
    session_->Wait(3.0 + 1.7 + 0.2);  // just settled
    EXPECT_EQ(total(), "200") << "while its chips are paid and leave";
    ASSERT_TRUE(session_->Tap(RealSpot("1_5")));  // the tray is still closed: the 100 again
    EXPECT_EQ(total(), "100") << "a new chip: the new bets";
    table_->OnBaseClick(9);
    session_->Frames(1);
    EXPECT_EQ(total(), "200") << "the new chip taken off while the round's are still there";
    session_->Wait(4);
    EXPECT_EQ(total(), "0");
}

// The quick spin switch beside the spin button is the settings' own: a tap flips the record's
// QuickSpin (the next round runs short), its picture follows a change made anywhere else.
TEST_F(ResultDisplay, TheTablesQuickSpinSwitchIsTheSettingsOwn) {
    const auto picture = [] {
        return engine::World::Find("Canvas/TableParent/quickBtn")
            ->GetComponent<engine::Image>()
            ->sprite;
    };
    session_->Wait(1.6);
    record().QuickSpin = false;
    game::ComfortSettings::Changed();
    EXPECT_EQ(picture(), "Textures/UI/btn_quick");
    ASSERT_TRUE(session_->Tap("Canvas/TableParent/quickBtn"));
    EXPECT_TRUE(record().QuickSpin);
    EXPECT_EQ(picture(), "Textures/UI/btn_quick_on");
    // The next round is a quick one: settled by 2.4 s after the press, not 7.7 s.
    PickChip(3);
    ASSERT_TRUE(session_->Tap(RealSpot("red")));
    SpinTo(7);
    session_->Wait(3.0);
    EXPECT_TRUE(Visible(kBanner));
    session_->Wait(6);
    record().QuickSpin = false;  // as the menu's settings switch it off
    game::ComfortSettings::Changed();
    EXPECT_EQ(picture(), "Textures/UI/btn_quick");
}

// A round's experience that passes a level levels up once the result has been shown (the
// level-up's dialog flew in over "WIN +25,600"), not at the settlement.
TEST_F(ResultDisplay, ALevelUpWaitsUntilTheResultHasBeenShown) {
    session_->Wait(1.6);
    const int32_t level = record().PlayerLevel;
    record().PlayerExp = game::Tombstone::Instance().GetLevelExp(level) - 1;
    PickChip(3);
    ASSERT_TRUE(session_->Tap(RealSpot("red")));
    SpinTo(7);
    session_->Wait(6.0 + 1.7 + 0.5);  // settled, the banner up
    ASSERT_TRUE(Visible(kBanner));
    EXPECT_EQ(record().PlayerLevel, level) << "not while the result is shown";
    session_->Wait(2.5);  // the display has ended at S + 3.9
    EXPECT_EQ(record().PlayerLevel, level + 1);
}

// A mega win (50 on 5 alone) in full motion, under quick spin and under reduced motion: quick
// spin throws its chips and turns its light for half as long, reduced motion throws nothing,
// keeps the light still and says the amount at once.
TEST_F(ResultDisplay, AMomentIsShorterUnderQuickSpinAndCalmUnderReducedMotion) {
    struct Case {
        const char* mode;
        bool reduced, quick;
        int thrown;
        bool upAfter3s;  // the moment still on 3 s after the settlement
    } cases[] = {{"full motion", false, false, 12, true},
                 {"quick spin", false, true, 12, false},
                 {"reduced motion", true, false, 0, false}};
    session_->Wait(1.6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        record().ReducedMotion = c.reduced;
        record().QuickSpin = c.quick;
        game::ComfortSettings::Changed();
        PickChip(2);
        ASSERT_TRUE(session_->Tap(RealSpot("1_5")));
        SpinTo(5);
        // Until the bets settle: the reduced run settles when its wheel stops.
        for (int i = 0; i < 400 && !Visible(kBanner); ++i)
            session_->Frames(1);
        ASSERT_TRUE(Visible(kBigWin));
        EXPECT_EQ(MomentTitle(), "MEGA WIN!");
        if (c.reduced) {
            EXPECT_EQ(BannerText(), "WIN +1,750") << "at once";
        }
        session_->Frames(6);
        EXPECT_EQ(ThrownChips(), c.thrown);
        const float turned =
            engine::World::Find(std::string(kBigWin) + "/rays")->rect().localRotation;
        EXPECT_EQ(turned != 0, !c.reduced) << "the light turns unless motion is reduced";
        session_->Wait(3);
        EXPECT_EQ(BannerText(), "WIN +1,750");
        EXPECT_EQ(Visible(kBigWin), c.upAfter3s);
        session_->Wait(8);
    }
    record().ReducedMotion = false;
    record().QuickSpin = false;
    game::ComfortSettings::Changed();
}

}  // namespace
}  // namespace p38test
