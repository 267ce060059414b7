#pragma once
// One run of autoplay as plain numbers: how many rounds are left, and when the run ends. The
// table controller plays every round as an ordinary one (rebet, spin, settlement); this only
// decides whether another round starts. A run ends on the first of: all rounds played, the
// balance below the chosen limit or a single win above the chosen limit after a settled
// round, a level gained, a new achievement step or a dialog over the table (checked every
// frame), or an outside stop (a tap, the back key, a refused rebet, the app in the background,
// the table closing). The first reason is the one kept.
//
//   AutoplayRun run({10, 0, 0}, watchNow);
//   if (run.NextRound()) spin();          // before each round
//   run.Watch(watchNow);                  // every frame
//   run.RoundClosed(balance, roundWin);   // when the round's chips have landed
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

enum class AutoplayStop {
    None,  // still running
    Done,  // every round played
    BalanceBelow,
    BigWin,
    LevelUp,
    Achievement,
    Dialog,
    Tap,
    BackKey,
    Refused,         // the rebet was refused (balance or limit)
    NothingToRebet,  // no last bets to repeat
    Background,
    TableClosed,
};

// The run's choices; a limit of 0 is "off".
struct AutoplayOptions {
    int32_t rounds = 10;
    int64_t stopBelow = 0;     // stop when the balance after a round is below this
    int64_t stopWinAbove = 0;  // stop when one round's win is above this
};

// What is watched every frame against its value when the run started.
struct AutoplayWatch {
    int32_t level = 0;
    int32_t achievementSteps = 0;  // finished steps over every achievement
    bool dialog = false;           // a dialog is over the table
};

class AutoplayRun {
  public:
    static constexpr std::array<int32_t, 4> kRoundChoices{5, 10, 25, 50};

    // The balance limits offered for `balance`: off, then 90, 75 and 50 per cent of it, each
    // rounded down to its two leading digits.
    static std::vector<int64_t> BalanceStopChoices(int64_t balance);
    // The win limits offered for a round staking `stake`: off, then 5, 10 and 25 times it.
    static std::vector<int64_t> WinStopChoices(int64_t stake);

    // A run of `options.rounds` rounds (at least one), watching changes from `atStart`.
    AutoplayRun(AutoplayOptions options, AutoplayWatch atStart);

    bool running() const { return reason_ == AutoplayStop::None; }
    AutoplayStop reason() const { return reason_; }
    const AutoplayOptions& options() const { return options_; }
    // Rounds started so far, and those still to start.
    int32_t started() const { return started_; }
    int32_t left() const { return options_.rounds - started_; }
    // A round was started and has not closed yet.
    bool roundOpen() const { return roundOpen_; }

    // Before a round: true when it may start (it is counted); false when the run is over
    // (after the last round the reason becomes Done). False while a round is still open.
    bool NextRound();
    // The open round has settled and its winnings have landed: `balance` is the balance now
    // and `win` the round's winnings. Ends the run on a limit or after the last round.
    void RoundClosed(int64_t balance, int64_t win);
    // Every frame: a level gained, a new achievement step or a dialog ends the run at once.
    // True while the run goes on.
    bool Watch(const AutoplayWatch& now);
    // Ends the run for `why` unless it has ended already.
    void Stop(AutoplayStop why);

  private:
    AutoplayOptions options_;
    AutoplayWatch start_;
    AutoplayStop reason_ = AutoplayStop::None;
    int32_t started_ = 0;
    bool roundOpen_ = false;
};

// A short name of a reason, for the log ("done", "balance-below", ...).
std::string_view AutoplayStopName(AutoplayStop why);

}  // namespace game
