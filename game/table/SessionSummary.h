#pragma once
// The player's session at the tables: every round settled since the game was started, in
// every room (the tutorial's round excluded), kept in memory only. The table books each
// settled round once, a round cut short and settled at once included; the history dialog
// shows it. Plain code.
#include <cstdint>
#include <string>

namespace game {

struct SessionSummary {
    int32_t Rounds = 0;
    int64_t Wagered = 0;     // every stake of the rounds booked
    int64_t Won = 0;         // what the table paid back, stakes of the winning bets included
    int64_t BiggestWin = 0;  // the best single round: paid back minus staked; 0 when none gained
    int64_t Net() const { return Won - Wagered; }

    // One settled round: `stake` on the table, `paid` back (0 when every bet lost). A round
    // with nothing staked is no round.
    void Book(int64_t stake, int64_t paid);

    // The running session of this program.
    static SessionSummary& Current();
};

// An amount as the session page shows it: with group separators below ten million
// ("1,234,567"), above that in millions or billions with two decimals ("12.35M", "3.00B"), so
// that it fits its card; `sign` puts "+" before an amount above 0 (a net).
std::string SessionAmountText(int64_t amount, bool sign = false);

}  // namespace game
