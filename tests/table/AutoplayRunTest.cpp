// Autoplay's decisions: the limits offered, the rounds counted, and which stop ends a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/table/AutoplayRun.h"

namespace p38test {
namespace {

using game::AutoplayOptions;
using game::AutoplayRun;
using game::AutoplayStop;
using game::AutoplayWatch;

// The balance limits are 90, 75 and 50 percent, cut down to two significant digits: 249800 gives
// 224820, 187350 and 124900, hence 220000, 180000 and 120000. The win limits are exactly 5, 10 and
// 25 times the stake. The leading 0 is the choice of no limit, and an amount of zero or less
// offers nothing but zeros.
TEST(AutoplayRunTest, LimitsOfferedForTheBalanceAndTheStake) {
    struct Case {
        int64_t amount;
        std::vector<int64_t> below, win;
    } cases[] = {
        {1000, {0, 900, 750, 500}, {0, 5000, 10000, 25000}},
        {249800, {0, 220000, 180000, 120000}, {0, 1249000, 2498000, 6245000}},
        {900, {0, 810, 670, 450}, {0, 4500, 9000, 22500}},
        {10, {0, 9, 7, 5}, {0, 50, 100, 250}},
        {3'000'000'000LL,
         {0, 2'700'000'000LL, 2'200'000'000LL, 1'500'000'000LL},
         {0, 15'000'000'000LL, 30'000'000'000LL, 75'000'000'000LL}},
        {0, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {-50, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoplayRun::BalanceStopChoices(c.amount), c.below) << c.amount;
        EXPECT_EQ(AutoplayRun::WinStopChoices(c.amount), c.win) << c.amount;
    }
}

// One thing that happens to a run.
struct Event {
    // Selects which of the fields below count; the others keep their defaults and are not read.
    enum Kind { Round, Watch, Stop } kind;
    int64_t balance = 0;  // Round: after it
    int64_t win = 0;      // Round: its winnings
    AutoplayWatch watch{};
    AutoplayStop stop = AutoplayStop::None;
};

Event Round(int64_t balance, int64_t win = 0) {
    return {Event::Round, balance, win};
}
Event Seen(AutoplayWatch w) {
    return {Event::Watch, 0, 0, w};
}
Event Outside(AutoplayStop why) {
    return {Event::Stop, 0, 0, {}, why};
}

// The state a run is measured against: level 3, 7 achievement steps, no dialog open. A stop needs
// a rise above these numbers, so a drop to 2 steps lets the run go on.
constexpr AutoplayWatch kStart{3, 7, false};

TEST(AutoplayRunTest, EachConditionEndsTheRunAtItsRound) {
    const AutoplayWatch same = kStart;
    const AutoplayWatch levelled{4, 7, false}, achieved{3, 8, false}, dialog{3, 7, true};
    struct Case {
        const char* name;
        // In order: the rounds to play, the balance below which to stop, and the win above which
        // to stop. A 0 turns either limit off, but 0 rounds still plays one.
        AutoplayOptions options;
        std::vector<Event> events;  // a Round that may not start ends the list
        AutoplayStop reason;
        int32_t started;
    } cases[] = {
        {"all rounds",
         {5, 0, 0},
         {Round(1), Round(1), Round(1), Round(1), Round(1), Round(1)},
         AutoplayStop::Done,
         5},
        {"quiet frames",
         {2, 0, 0},
         {Seen(same), Round(1), Seen(same), Round(1)},
         AutoplayStop::Done,
         2},
        {"balance at the limit goes on, below stops",
         {10, 900, 0},
         {Round(950), Round(900), Round(899), Round(2000)},
         AutoplayStop::BalanceBelow,
         3},
        {"win at the limit goes on, above stops",
         {10, 0, 500},
         {Round(1, 500), Round(1, 501), Round(1)},
         AutoplayStop::BigWin,
         2},
        {"the balance before the win",
         {10, 900, 500},
         {Round(100, 5000)},
         AutoplayStop::BalanceBelow,
         1},
        {"a limit on the last round",
         {2, 0, 500},
         {Round(1), Round(1, 900)},
         AutoplayStop::BigWin,
         2},
        {"limits off",
         {3, 0, 0},
         {Round(0, 1'000'000), Round(0), Round(-5)},
         AutoplayStop::Done,
         3},
        {"a level gained",
         {10, 0, 0},
         {Round(1), Seen(levelled), Round(1)},
         AutoplayStop::LevelUp,
         1},
        {"a new achievement step",
         {10, 0, 0},
         {Round(1), Seen(achieved)},
         AutoplayStop::Achievement,
         1},
        {"fewer steps is no new step",
         {10, 0, 0},
         {Seen({3, 2, false}), Round(1)},
         AutoplayStop::None,
         1},
        {"a dialog", {10, 0, 0}, {Seen(dialog)}, AutoplayStop::Dialog, 0},
        {"the level before a dialog", {10, 0, 0}, {Seen({5, 9, true})}, AutoplayStop::LevelUp, 0},
        {"a tap",
         {10, 0, 0},
         {Round(1), Outside(AutoplayStop::Tap), Round(1)},
         AutoplayStop::Tap,
         1},
        {"the first reason stays",
         {10, 900, 0},
         {Outside(AutoplayStop::BackKey), Outside(AutoplayStop::Tap), Seen(dialog)},
         AutoplayStop::BackKey,
         0},
        {"no rounds is one", {0, 0, 0}, {Round(1), Round(1)}, AutoplayStop::Done, 1},
    };
    for (const Case& c : cases) {
        AutoplayRun run(c.options, kStart);
        for (const Event& e : c.events) {
            if (e.kind == Event::Round) {
                // NextRound both asks and counts, so the extra Round closing some lists proves a
                // refusal: it must leave started() unchanged. In the 900 limit case 950 and 900
                // pass, 899 stops the run in round 3, and Round(2000) is refused.
                if (!run.NextRound()) break;
                EXPECT_TRUE(run.roundOpen()) << c.name;
                // Closing a round judges the balance first, then the win, and the round count
                // last: 100 with a win of 5000 under limits 900 and 500 gives BalanceBelow, and a
                // big win on the final round gives BigWin, not Done. Done is set here already,
                // without another NextRound.
                run.RoundClosed(e.balance, e.win);
            } else if (e.kind == Event::Watch) {
                // The answer must agree with running() even when an earlier event has ended the
                // run, as with the dialog seen after BackKey.
                const bool goesOn = run.Watch(e.watch);
                EXPECT_EQ(goesOn, run.running()) << c.name;
            } else {
                run.Stop(e.stop);
            }
        }
        EXPECT_EQ(run.reason(), c.reason) << c.name;
        EXPECT_EQ(run.started(), c.started) << c.name;
        EXPECT_EQ(run.running(), c.reason == AutoplayStop::None) << c.name;
    }
}

// Follows the counters through a run of three rounds: left() falls when a round starts, not when
// it closes, and a second start is refused while one is open.
TEST(AutoplayRunTest, RoundsAreCountedAsTheyStartAndOnlyOneIsOpen) {
    AutoplayRun run({3, 50, 10}, kStart);
    EXPECT_EQ(run.left(), 3);
    ASSERT_TRUE(run.NextRound());
    EXPECT_EQ(run.left(), 2);
    EXPECT_FALSE(run.NextRound()) << "the first round has not closed";
    EXPECT_EQ(run.started(), 1);
    run.RoundClosed(100, 0);
    EXPECT_FALSE(run.roundOpen());
    // A balance of 1 and a win of 1'000'000 break both limits (50 and 10), so a run still going
    // shows that the call was ignored.
    run.RoundClosed(1, 1'000'000);  // no round open: nothing to judge
    EXPECT_TRUE(run.running());
    ASSERT_TRUE(run.NextRound());
    run.RoundClosed(100, 0);
    ASSERT_TRUE(run.NextRound());
    EXPECT_EQ(run.left(), 0);
    // Stopped while the last round spins: that round still closes, the reason stays.
    run.Stop(AutoplayStop::Background);
    // With no rounds left this close would otherwise end the run as Done; the earlier Background
    // must survive it.
    run.RoundClosed(100, 0);
    EXPECT_EQ(run.reason(), AutoplayStop::Background);
    EXPECT_FALSE(run.NextRound());
    EXPECT_EQ(run.started(), 3);
    EXPECT_EQ(game::AutoplayStopName(run.reason()), "background");
}

}  // namespace
}  // namespace p38test
