// Autoplay in the real program, headless and offline: a run of five rounds leaves the record
// exactly as the same five rounds played by hand with Rebet and Spin, and a run stops on each
// of its conditions, the round already spinning ending as an ordinary round. The winning
// numbers are fixed with "random". Screenshots go to $P38_SHOT_DIR when it is set.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "game/rules/LedgerFormulas.h"
#include "game/rules/Wheel.h"

namespace p38e2e {
namespace {

constexpr const char* kRooms = "Canvas/RoomItems/Viewport/Content/";
constexpr const char* kSpots = "Canvas/TableParent/ColliderLayer/";
constexpr const char* kPanel = "Canvas/AutoplayPanel/panel/";
constexpr const char* kBanner = "Canvas/Autoplay/banner/label";
// The room's history before the session: one number, so the spins of the session follow it.
constexpr int32_t kSeenBefore = 5;
// A round from the press to its closing and the pause before the next one: 6 s of wheel,
// 4.25 s at most of result display, credit and rebet, 0.6 s of pause; with some to spare.
constexpr double kRound = 11.5;

std::string Wait(double seconds) {
    return "wait " + std::to_string(seconds) + "\n";
}

std::string ExpectBanner(const std::string& text) {
    return "expect " + std::string(kBanner) + " text \"" + text + "\"\n";
}

// A shot into $P38_SHOT_DIR, nothing when it is not set.
std::string ShotLine(const std::string& name) {
    const char* keep = std::getenv("P38_SHOT_DIR");
    return keep && *keep ? "shot " + (fs::path(keep) / name).string() + "\n" : "";
}

class AutoplaySession : public LaunchTest {
  protected:
    void WriteStart(int room, int64_t chips, int32_t exp = 0) {
        game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
        record.TutorialIndex = 23;
        record.PlayerChip = chips;
        record.PlayerExp = exp;
        record.Version = 120;
        record.HistorySpinList = {std::to_string(room) + "|" + std::to_string(kSeenBefore)};
        // A full strip, so that the table draws none of its own.
        record.HistroyList = {std::to_string(room) + "|1_2_3_4_5_6_7_8_9_10"};
        WriteRecord(record);
    }

    // Into room `room`, the chip at tray position `chip` (1 to 5) on each spot of `spots`.
    static std::string OpenAndBet(int room, int chip, const std::vector<std::string>& spots) {
        std::string s = "frames 12\ntap " + std::string(kRooms) + "Room" + std::to_string(room) +
                        "\nwait 2\ntap Canvas/TableParent/chipBg/" + std::to_string(chip) +
                        "chip\n";
        for (const std::string& spot : spots)
            s += "tap " + std::string(kSpots) + spot + "\n";
        return s;
    }

    // The next winning numbers, in order.
    static std::string Numbers(const std::vector<int32_t>& numbers) {
        std::string s;
        for (int32_t n : numbers)
            s += "random " + std::to_string(n) + "\n";
        return s;
    }

    // Opens the chooser, picks rounds / balance limit / win limit by position, and starts:
    // the first round spins at once.
    static std::string StartRun(int rounds, int below, int win, const std::string& shot = "") {
        std::string s = "tap Canvas/TableParent/autoplayBtn\nframes 2\n";
        s += "tap " + std::string(kPanel) + "rounds/c" + std::to_string(rounds) + "\n";
        s += "tap " + std::string(kPanel) + "below/c" + std::to_string(below) + "\n";
        s += "tap " + std::string(kPanel) + "win/c" + std::to_string(win) + "\nframes 2\n";
        if (!shot.empty()) s += ShotLine(shot);
        s += "tap " + std::string(kPanel) + "startBtn\nframes 2\n";
        s += "expect Canvas/Autoplay/catcher visible\n";
        return s;
    }

    // The numbers the room has seen after kSeenBefore.
    std::vector<int32_t> Spins(const game::GameData& record, int room) {
        std::vector<std::string> warnings;
        for (const std::string& item : record.HistorySpinList) {
            auto h = game::ParseHistoryText(item, game::Wheel::American(), warnings);
            if (h && h->Room == room && !h->Numbers.empty()) {
                EXPECT_EQ(h->Numbers.front(), kSeenBefore);
                return {h->Numbers.begin() + 1, h->Numbers.end()};
            }
        }
        ADD_FAILURE() << "no history of room " << room;
        return {};
    }
};

TEST_F(AutoplaySession, FiveRoundsLeaveTheRecordAsFiveRoundsByHand) {
    // 100 on red and 100 on 7: 7 pays both (200 + 3600), 1 pays red (200), the rest lose.
    const std::vector<int32_t> numbers = {7, 2, 1, 0, 37};
    const std::string bets = OpenAndBet(1, 1, {"Outside/red", "Straight/1_7"});

    WriteStart(1, 250000);
    Session byHand =
        Run(bets + Numbers(numbers) + "tap Canvas/TableParent/spinBtn\n" + Wait(kRound) +
            "tap Canvas/TableParent/rebetBtn\ntap Canvas/TableParent/spinBtn\n" + Wait(kRound) +
            "tap Canvas/TableParent/rebetBtn\ntap Canvas/TableParent/spinBtn\n" + Wait(kRound) +
            "tap Canvas/TableParent/rebetBtn\ntap Canvas/TableParent/spinBtn\n" + Wait(kRound) +
            "tap Canvas/TableParent/rebetBtn\ntap Canvas/TableParent/spinBtn\n" + Wait(kRound) +
            "quit\n");
    ASSERT_EQ(byHand.exitCode, 0) << byHand.output;
    const auto manual = ReadRecord();
    ASSERT_TRUE(manual);
    ASSERT_EQ(Spins(*manual, 1), numbers);

    WriteStart(1, 250000);
    // A round takes about 10.9 s from press to press, longer when paid chips are still
    // flying then (12.1 s after 1: the next rebet waits for them) or a big win's moment is
    // still on (12.7 s after 7, a huge win): the fifth starts near 46.5 s and closes near
    // 56.8 s, and the banner then says so for 3 s.
    Session s = Run(bets + Numbers(numbers) + StartRun(0, 0, 0, "autoplay-chooser.png") +
                    ExpectBanner("Autoplay: 4 left — tap to stop") + Wait(3) +
                    ShotLine("autoplay-running.png") + Wait(46.6) +
                    ExpectBanner("Autoplay: last round — tap to stop") +
                    "expect Canvas/Autoplay/catcher visible\n" + Wait(8) +
                    "expect Canvas/Autoplay/catcher hidden\n" + ExpectBanner("Autoplay finished") +
                    ShotLine("autoplay-done.png") + Wait(3) +
                    "expect Canvas/Autoplay/banner hidden\nquit\n");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    // The last round saved the record itself, before the run ended (and before quitting).
    const size_t saved = s.output.find("### Saving 253000 chips");
    const size_t done = s.output.find("Autoplay: stopped after 5 rounds (done)");
    ASSERT_NE(done, std::string::npos) << s.output;
    EXPECT_LT(saved, done) << s.output;
    const auto after = ReadRecord();
    ASSERT_TRUE(after);
    EXPECT_EQ(Spins(*after, 1), numbers);
    EXPECT_EQ(after->PlayerChip, 250000 - 5 * 200 + 3800 + 200);
    // Everything a round books, as by hand (play time aside).
    EXPECT_EQ(after->PlayerChip, manual->PlayerChip);
    EXPECT_EQ(after->PlayerExp, manual->PlayerExp);
    EXPECT_EQ(after->PlayerLevel, manual->PlayerLevel);
    EXPECT_EQ(after->FavoBoxCount, manual->FavoBoxCount);
    EXPECT_EQ(after->PlayerGift, manual->PlayerGift);
    EXPECT_EQ(after->HistroyList, manual->HistroyList);
    ASSERT_EQ(after->AchieveCompleteInfoList.size(), manual->AchieveCompleteInfoList.size());
    for (size_t i = 0; i < after->AchieveCompleteInfoList.size(); ++i) {
        if (i == 18) continue;  // LoveRoulette counts seconds of play
        EXPECT_EQ(after->AchieveCompleteInfoList[i], manual->AchieveCompleteInfoList[i]) << i;
    }
}

// Each stop: the session from the bets on, and what the record holds afterwards.
struct StopCase {
    const char* name;
    int room;
    int64_t chips;
    int32_t exp;
    int chip;  // tray position
    std::vector<std::string> spots;
    int below, win;                // chooser positions (0 = off)
    std::vector<int32_t> numbers;  // forced, more than the run may play
    std::string during;            // script after the start
    std::vector<int32_t> played;   // the numbers the room saw
    int64_t chipsAfter;
    const char* logged;  // the reason in the log line
};

class AutoplayStops : public AutoplaySession, public ::testing::WithParamInterface<StopCase> {};

TEST_P(AutoplayStops, StopAndTheRoundInFlightEndsAsUsual) {
    const StopCase& c = GetParam();
    WriteStart(c.room, c.chips, c.exp);
    Session s = Run(OpenAndBet(c.room, c.chip, c.spots) + Numbers(c.numbers) +
                    StartRun(1, c.below, c.win) + c.during + "quit\n");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_NE(s.output.find("(" + std::string(c.logged) + ")"), std::string::npos) << s.output;
    const auto after = ReadRecord();
    ASSERT_TRUE(after);
    EXPECT_EQ(Spins(*after, c.room), c.played);
    EXPECT_EQ(after->PlayerChip, c.chipsAfter);
}

// clang-format off
const StopCase kStops[] = {
    // 100 on red from 1000, the limit 90 per cent of the balance shown with the bet on the
    // table (900): 900 after the first loss is not below 810, 800 after the second is.
    {"BalanceBelow", 0, 1000, 0, 3, {"Outside/red"}, 1, 0, {2, 4, 6, 8, 10},
     Wait(2 * kRound) + "expect Canvas/Autoplay/catcher hidden\n" +
         ExpectBanner("Autoplay stopped: balance below 810") +
         ShotLine("autoplay-stop-balance.png") + Wait(kRound),
     {2, 4}, 800, "balance-below"},
    // 100 on 7 with the win limit at five stakes: 7 wins 3500.
    {"BigWin", 0, 10000, 0, 3, {"Straight/1_7"}, 0, 1, {2, 7, 2, 2, 2},
     Wait(2 * kRound) + ExpectBanner("Autoplay stopped: a win above 500") + Wait(kRound),
     {2, 7}, 10000 - 200 + 3600, "big-win"},
    // Level 1 needs 40 experience: the first round's one more opens the level-up dialog once
    // its result has been shown, and the run stops under it, saying why (level 2 pays 2000
    // when collected).
    {"LevelUpDialog", 0, 50000, 39, 1, {"Outside/red"}, 0, 0, {2, 2, 2, 2, 2},
     Wait(kRound) + "expect Canvas/LevelUpPanel visible\n"
         "expect Canvas/Autoplay/catcher hidden\n" +
         ExpectBanner("Autoplay stopped: level up!") + ShotLine("autoplay-stop-levelup.png") +
         "tap Canvas/LevelUpPanel/panel/collectBtn\n" + Wait(kRound),
     {2}, 50000 - 10 + 2000, "level-up"},
    // A tap while the wheel turns stops the run at once; that round is settled as usual.
    {"TapOnTheTable", 0, 10000, 0, 3, {"Outside/red"}, 0, 0, {1, 2, 2, 2, 2},
     Wait(2) + "tap Canvas/TableParent/Wheel/Front\n"
         "frames 1\nexpect Canvas/Autoplay/catcher hidden\n" +
         ExpectBanner("Autoplay stopped") + ShotLine("autoplay-stop-tap.png") + Wait(kRound + 2),
     {1}, 10000 + 100, "tap"},
    // The back key in the second round stops the run and stays at the table.
    {"BackKey", 0, 10000, 0, 3, {"Outside/red"}, 0, 0, {2, 2, 2, 2, 2},
     Wait(kRound + 2) + "back\nframes 2\nexpect Canvas/Autoplay/catcher hidden\n" + Wait(2) +
         "expect Canvas/TableParent/spinBtn visible\n" + Wait(kRound),
     {2, 2}, 10000 - 200, "back-key"},
    // Going to the background settles the round in flight at once and ends the run.
    {"Background", 0, 10000, 0, 3, {"Outside/red"}, 0, 0, {3, 2, 2, 2, 2},
     Wait(2) + "pause\nwait 1\nresume\nframes 2\nexpect Canvas/Autoplay/catcher hidden\n" +
         Wait(2 * kRound),
     {3}, 10000 + 100, "background"},
    // 100 on red from 250: after two losses 50 cannot cover the rebet; the usual notice.
    {"RebetRefused", 0, 250, 0, 3, {"Outside/red"}, 0, 0, {2, 4, 6, 8, 10},
     Wait(2 * kRound) + "expect Canvas/AlertPanel visible\n"
         "expect Canvas/Autoplay/catcher hidden\n",
     {2, 4}, 50, "refused"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Conditions, AutoplayStops, ::testing::ValuesIn(kStops),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace p38e2e
