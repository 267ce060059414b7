/*
 * Drives an autoplay run as a small state machine around one stop reason. NextRound opens and
 * counts a round, RoundClosed closes it and tests the limits, and Watch compares each frame with
 * the values taken at the start. They all end the run through Stop, and once a reason is set
 * NextRound opens nothing more. The static helpers work out the limits offered to the player.
 */
#include "game/table/AutoplayRun.h"

#include <algorithm>

namespace game {
namespace {

// Down to two leading digits (224,820 -> 220,000; 810 stays), so a limit reads at a glance.
int64_t RoundLimit(int64_t v) {
    int64_t unit = 1;
    // Ends with at most two digits in v / unit: 224,820 stops at unit 10,000 with 22 left. Values
    // under 100, zero included, keep unit 1.
    while (v / unit >= 100)
        unit *= 10;
    return v / unit * unit;
}

}  // namespace

std::vector<int64_t> AutoplayRun::BalanceStopChoices(int64_t balance) {
    const int64_t b = std::max<int64_t>(balance, 0);
    // Multiplies before dividing so the integer division loses little; 1,000 gives 0, 900, 750 and
    // 500.
    return {0, RoundLimit(b * 9 / 10), RoundLimit(b * 3 / 4), RoundLimit(b / 2)};
}

std::vector<int64_t> AutoplayRun::WinStopChoices(int64_t stake) {
    const int64_t s = std::max<int64_t>(stake, 0);
    return {0, s * 5, s * 10, s * 25};
}

AutoplayRun::AutoplayRun(AutoplayOptions options, AutoplayWatch atStart)
    : options_(options), start_(atStart) {
    options_.rounds = std::max(options_.rounds, 1);
}

bool AutoplayRun::NextRound() {
    if (!running() || roundOpen_) return false;
    if (left() <= 0) {
        Stop(AutoplayStop::Done);
        return false;
    }
    ++started_;
    roundOpen_ = true;
    return true;
}

void AutoplayRun::RoundClosed(int64_t balance, int64_t win) {
    if (!roundOpen_) return;
    // Cleared even when the run has already stopped, so a round cut short by a tap still counts as
    // closed.
    roundOpen_ = false;
    if (!running()) return;
    // Limits come before the round count, so a last round that breaks one reports the limit, not
    // Done. Both comparisons are strict: a balance equal to stopBelow plays on.
    if (options_.stopBelow > 0 && balance < options_.stopBelow)
        Stop(AutoplayStop::BalanceBelow);
    else if (options_.stopWinAbove > 0 && win > options_.stopWinAbove)
        Stop(AutoplayStop::BigWin);
    else if (left() <= 0)
        Stop(AutoplayStop::Done);
}

bool AutoplayRun::Watch(const AutoplayWatch& now) {
    if (!running()) return false;
    if (now.level != start_.level)
        Stop(AutoplayStop::LevelUp);
    else if (now.achievementSteps > start_.achievementSteps)
        Stop(AutoplayStop::Achievement);
    else if (now.dialog)
        Stop(AutoplayStop::Dialog);
    return running();
}

void AutoplayRun::Stop(AutoplayStop why) {
    if (running() && why != AutoplayStop::None) reason_ = why;
}

std::string_view AutoplayStopName(AutoplayStop why) {
    switch (why) {
        case AutoplayStop::None:
            return "running";
        case AutoplayStop::Done:
            return "done";
        case AutoplayStop::BalanceBelow:
            return "balance-below";
        case AutoplayStop::BigWin:
            return "big-win";
        case AutoplayStop::LevelUp:
            return "level-up";
        case AutoplayStop::Achievement:
            return "achievement";
        case AutoplayStop::Dialog:
            return "dialog";
        case AutoplayStop::Tap:
            return "tap";
        case AutoplayStop::BackKey:
            return "back-key";
        case AutoplayStop::Refused:
            return "refused";
        case AutoplayStop::NothingToRebet:
            return "nothing-to-rebet";
        case AutoplayStop::Background:
            return "background";
        case AutoplayStop::TableClosed:
            return "table-closed";
    }
    // Reached only by a value outside the enum.
    return "?";
}

}  // namespace game
