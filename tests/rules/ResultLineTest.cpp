// What the table's banner says of a settled round, from its stake, what it paid back and the
// best payout multiple among its winners.
#include "game/rules/ResultLine.h"

#include <gtest/gtest.h>

namespace {

using game::ResultLine;
using Kind = ResultLine::Kind;

TEST(ResultLine, SaysWinPaidBackOrNothingAndSpotsAStraightUp) {
    struct Case {
        const char* round;
        int64_t stake, paid;
        int32_t bestMultiple;
        Kind kind;
        int64_t net;
        bool straightUp;
    } cases[] = {
        {"100 on red, red came", 100, 200, 2, Kind::Win, 100, false},
        {"100 on 17 and 100 on red, 17 came (black)", 200, 3600, 36, Kind::Win, 3400, true},
        {"red and black 100 each, red came: even", 200, 200, 2, Kind::PaidBack, 0, false},
        {"a dozen won, two straight ups lost", 300, 300, 3, Kind::PaidBack, 0, false},
        {"a column won back less than the stake", 500, 300, 3, Kind::PaidBack, -200, false},
        {"nothing came", 300, 0, 0, Kind::NoWin, -300, false},
        // A straight up that pays back less than the whole stake is still its moment.
        {"10 on 0 won among 1,000 of losers", 1010, 360, 36, Kind::PaidBack, -650, true},
        {"a payout above 35 to 1 from the configuration", 10, 400, 40, Kind::Win, 390, true},
        {"a six line (5 to 1) is no straight up", 100, 600, 6, Kind::Win, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        const ResultLine r = ResultLine::Of(c.stake, c.paid, c.bestMultiple);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.net, c.net);
        EXPECT_EQ(r.paid, c.paid);
        EXPECT_EQ(r.straightUp, c.straightUp);
    }
}

// The tier is the round's net win against its whole stake, for any kind of bet: 10 times the
// stake a big win, 15 huge, 30 mega, each from exactly its multiple.
TEST(ResultLine, BigWinTiersByTheNetAgainstTheStake) {
    using Tier = ResultLine::Tier;
    struct Case {
        const char* round;
        int64_t stake, paid;
        int32_t bestMultiple;
        Tier tier;
    } cases[] = {
        {"+530,000 on a 40,000 stake (13 times)", 40000, 570000, 36, Tier::Big},
        {"+5,250 on a 40,000 stake", 40000, 45250, 2, Tier::None},
        {"a corner alone (8 times) is no big win", 100, 900, 9, Tier::None},
        {"just short of 10 times", 1000, 10999, 12, Tier::None},
        {"exactly 10 times: big", 1000, 11000, 12, Tier::Big},
        {"a street alone (11 times): big", 100, 1200, 12, Tier::Big},
        {"exactly 15 times: huge", 100, 1600, 18, Tier::Huge},
        {"a split alone (17 times): huge", 100, 1800, 18, Tier::Huge},
        {"a straight up and red, 17 came (black): 17 times, huge", 200, 3600, 36, Tier::Huge},
        {"exactly 30 times: mega", 100, 3100, 36, Tier::Mega},
        {"a straight up alone (35 times): mega", 100, 3600, 36, Tier::Mega},
        {"a straight up among many losers is its moment, not a tier", 1010, 360, 36, Tier::None},
        {"nothing came", 300, 0, 0, Tier::None},
        {"the largest stake and payout the types hold", 2147483647, 2147483647LL * 36, 36,
         Tier::Mega},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        EXPECT_EQ(ResultLine::Of(c.stake, c.paid, c.bestMultiple).tier, c.tier);
    }
}

}  // namespace
