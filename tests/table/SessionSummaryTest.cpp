// The player's session at the tables: what a run of settled rounds adds up to.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/table/SessionSummary.h"

namespace {

struct SessionCase {
    const char* name;
    std::vector<std::pair<int64_t, int64_t>> rounds;  // stake, paid back
    int32_t count;
    int64_t wagered, won, biggest, net;
};

class SessionSummaryTest : public ::testing::TestWithParam<SessionCase> {};

TEST_P(SessionSummaryTest, AddsUpTheRoundsBooked) {
    const SessionCase& c = GetParam();
    game::SessionSummary s;
    for (auto [stake, paid] : c.rounds)
        s.Book(stake, paid);
    EXPECT_EQ(s.Rounds, c.count);
    EXPECT_EQ(s.Wagered, c.wagered);
    EXPECT_EQ(s.Won, c.won);
    EXPECT_EQ(s.BiggestWin, c.biggest);
    EXPECT_EQ(s.Net(), c.net);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, SessionSummaryTest,
    ::testing::Values(SessionCase{"Nothing", {}, 0, 0, 0, 0, 0},
                      SessionCase{"OneLoss", {{100, 0}}, 1, 100, 0, 0, -100},
                      // A straight up of 100 paid 35 to 1: 3600 back, 3500 gained.
                      SessionCase{"OneStraightUp", {{100, 3600}}, 1, 100, 3600, 3500, 3500},
                      // Red and black both covered: the money comes back, nothing is won.
                      SessionCase{"Hedged", {{200, 200}}, 1, 200, 200, 0, 0},
                      // The best round is the one that gained most, not the one that paid most.
                      SessionCase{"BestRoundAfterItsStake",
                                  {{100, 0}, {5000, 6000}, {300, 3600}, {50, 0}},
                                  4,
                                  5450,
                                  9600,
                                  3300,
                                  4150},
                      // A round with nothing staked is no round.
                      SessionCase{"NothingStaked", {{0, 0}, {100, 200}}, 1, 100, 200, 100, 100},
                      // Sums go past what one transaction can hold.
                      SessionCase{"PastThirtyTwoBits",
                                  {{2000000000, 0}, {2000000000, 4000000000}},
                                  2,
                                  4000000000,
                                  4000000000,
                                  2000000000,
                                  0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SessionAmountText, FitsItsCard) {
    struct Case {
        int64_t amount;
        bool sign;
        const char* text;
    } cases[] = {
        {0, false, "0"},
        {0, true, "0"},
        {950, true, "+950"},
        {-950, true, "-950"},
        {1234567, false, "1,234,567"},
        {9999999, true, "+9,999,999"},
        {10000000, false, "10.00M"},
        {-12345678, true, "-12.35M"},
        {999994999, false, "999.99M"},
        {999999999, false, "1.00B"},
        {3000000000, true, "+3.00B"},
        {INT64_MIN, true, "-9223372036.85B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::SessionAmountText(c.amount, c.sign), c.text) << c.amount;
}

}  // namespace
