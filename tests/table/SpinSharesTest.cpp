// What the history dialog's chart and shares pages show: the counts over a room's last 200
// spins, the chart's scale, the outside bets' shares against the odds, and their texts.
#include <gtest/gtest.h>

#include "game/rules/Wheel.h"

#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "game/table/SpinShares.h"

namespace {

// `n` spins running through the pockets in number order from `first`: 0, 1, ... 37, 0, ...
std::vector<int32_t> Cycle(size_t n, int32_t first = 0) {
    std::vector<int32_t> out;
    // The wrap at 38 keeps the entries on the wheel: Cycle(7, 30) gives 30 to 36, and Cycle(200)
    // ends on 9 after five full turns.
    for (size_t i = 0; i < n; ++i)
        out.push_back(static_cast<int32_t>((static_cast<size_t>(first) + i) % 38));
    return out;
}

// Histories run from oldest to newest, so what stands in a is older than b and is the first to
// fall out of the 200-spin window.
std::vector<int32_t> Join(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// counted is the number of spins in the window that are pockets, so it can be less than the spins
// given; highest is the largest count of a single pocket, 0 with no spins.
struct CountCase {
    const char* name;
    std::vector<int32_t> spins;
    int32_t counted;
    int32_t highest;
    std::vector<std::pair<int32_t, int32_t>> some;  // number, count
};

class CountSpinsTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountSpinsTest, CountsTheLastTwoHundredPockets) {
    const CountCase& c = GetParam();
    const game::SpinCounts counts = game::CountSpins(c.spins, game::Wheel::American());
    EXPECT_EQ(counts.Spins, c.counted);
    EXPECT_EQ(counts.Highest, c.highest);
    // The sum guards the pockets that some does not list: a stray count in one of them would make
    // the total differ from counted.
    EXPECT_EQ(std::accumulate(counts.Counts.begin(), counts.Counts.end(), 0), c.counted);
    for (auto [number, count] : c.some)
        EXPECT_EQ(counts.Counts[static_cast<size_t>(number)], count) << number;
}

// In the last case 1 + 199 + 1 = 201 entries: the window drops the 5, then the 38 fills a place
// without being counted, which leaves 199 sevens.
INSTANTIATE_TEST_SUITE_P(
    Window, CountSpinsTest,
    ::testing::Values(
        CountCase{"Empty", {}, 0, 0, {{0, 0}, {37, 0}}},
        CountCase{"FewerThan200", {17, 17, 0, 37, 5}, 5, 2, {{17, 2}, {0, 1}, {37, 1}, {5, 1}}},
        // 200 = 5 x 38 + 10: the pockets 0 to 9 come up six times, the others five.
        CountCase{"Exactly200", Cycle(200), 200, 6, {{0, 6}, {9, 6}, {10, 5}, {37, 5}}},
        // The oldest of 201 spins (a 36) has left the window.
        CountCase{"OlderThan200",
                  Join({36}, std::vector<int32_t>(200, 1)),
                  200,
                  200,
                  {{36, 0}, {1, 200}}},
        CountCase{"OutOfRangeIgnored", {-1, 38, 100, 3}, 1, 1, {{3, 1}}},
        // An entry that is no pocket still takes its place in the window.
        CountCase{"OutOfRangeInAFullWindow",
                  Join({5}, Join(std::vector<int32_t>(199, 7), {38})),
                  199,
                  199,
                  {{5, 0}, {7, 199}}}),
    [](const auto& p) { return std::string(p.param.name); });

// A history shorter than the window comes back unchanged, a longer one loses its oldest entries:
// 203 spins lose three.
TEST(LastSpins, KeepsTheNewestInOrder) {
    EXPECT_EQ(game::LastSpins({4, 5}), (std::vector<int32_t>{4, 5}));
    const std::vector<int32_t> last = game::LastSpins(Cycle(203));
    ASSERT_EQ(last.size(), 200u);
    EXPECT_EQ(last.front(), 3);  // spins 0, 1 and 2 are gone
    // 202 % 38 is 12, the newest spin, so the order has not been reversed.
    EXPECT_EQ(last.back(), 202 % 38);
}

// The axis top is the highest count rounded up to a step that grows with it. For 13 the step is 4,
// and as 12 is too low the top is 16; for 21 the step is 10, which gives 30.
TEST(ChartTop, CoversTheHighestAndTheExpectedCountWithAWholeMiddle) {
    struct Case {
        std::vector<int32_t> spins;
        int32_t top;
    } cases[] = {
        {{}, 2},                                     // nothing yet: the smallest axis
        {{4}, 2},                                    // 1
        {Join(std::vector<int32_t>(7, 9), {1}), 8},  // 7: steps of 2 up to 10
        {std::vector<int32_t>(10, 9), 10},           // 10
        {std::vector<int32_t>(11, 9), 12},           // 11: steps of 4 above 10
        {std::vector<int32_t>(13, 9), 16},           // 13
        {std::vector<int32_t>(21, 9), 30},           // 21: steps of 10 above 20
        {std::vector<int32_t>(55, 9), 60},           // 55: steps of 20 above 50
        {std::vector<int32_t>(200, 9), 200},         // one number every time
        {Cycle(200), 6},                             // highest 6 over 5.3 expected
    };
    for (const Case& c : cases) {
        const game::SpinCounts counts = game::CountSpins(c.spins, game::Wheel::American());
        const int32_t top = game::ChartTop(counts);
        EXPECT_EQ(top, c.top) << "highest " << counts.Highest;
        // An even top is what makes the middle of the axis a whole number: 30 has its middle at
        // 15.
        EXPECT_EQ(top % 2, 0);
        EXPECT_GE(top, counts.Highest);
        // The expected count is the average over the pockets, which the highest count cannot fall
        // below: for Cycle(200) it is 200 / 38 = 5.26 against 6.
        EXPECT_GE(top, game::ExpectedCount(counts.Spins, game::Wheel::American()));
    }
}

// The last place of each array holds the zeros, so each array adds up to the counted spins: for
// "Mixed", 4 + 2 + 1 and 2 + 1 + 3 + 1 are both 7.
struct ShareCase {
    const char* name;
    std::vector<int32_t> spins;
    std::array<int32_t, 3> colours;  // red, black, 0/00
    std::array<int32_t, 3> parity;   // odd, even, 0/00
    std::array<int32_t, 4> dozens;   // 1-12, 13-24, 25-36, 0/00
    std::array<int32_t, 4> columns;  // 1, 4 ...; 2, 5 ...; 3, 6 ...; 0/00
};

class ShareOutsideTest : public ::testing::TestWithParam<ShareCase> {};

// Reduces a row to its hits so that one comparison covers the whole row; N follows from the row,
// which has three or four classes.
template <size_t N>
std::array<int32_t, N> Hits(const std::array<game::Share, N>& row) {
    std::array<int32_t, N> out{};
    for (size_t i = 0; i < N; ++i)
        out[i] = row[i].Hits;
    return out;
}

// ShareOutside gets counts, not spins, so the window and the entries that are no pockets are
// already dealt with by CountSpins.
TEST_P(ShareOutsideTest, EachClassCountsTheSpinsItsBetWinsOn) {
    const ShareCase& c = GetParam();
    const game::OutsideShares s =
        game::ShareOutside(game::CountSpins(c.spins, game::Wheel::American()));
    EXPECT_EQ(Hits(s.Colours), c.colours);
    EXPECT_EQ(Hits(s.Parity), c.parity);
    EXPECT_EQ(Hits(s.Dozens), c.dozens);
    EXPECT_EQ(Hits(s.Columns), c.columns);
}

// "Edges" takes the borders of the dozens: 24 is black, even, in the second dozen and third
// column; 25 is red and odd, 34 red and even, both in the first column; 35 is black and odd, in
// the second.
INSTANTIATE_TEST_SUITE_P(
    Outside, ShareOutsideTest,
    ::testing::Values(
        ShareCase{"Empty", {}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        // 0 and 00 are green and neither odd nor even nor in a dozen or column.
        ShareCase{"ZerosOnly", {0, 37, 37}, {0, 0, 3}, {0, 0, 3}, {0, 0, 0, 3}, {0, 0, 0, 3}},
        // Red 1, 3, 12, 36; black 2, 13; odd 1, 3, 13; columns: 1 and 13 in the first,
        // 2 in the second, 3, 12 and 36 in the third.
        ShareCase{
            "Mixed", {1, 2, 3, 12, 13, 36, 37}, {4, 2, 1}, {3, 3, 1}, {4, 1, 1, 1}, {2, 1, 3, 1}},
        ShareCase{"Edges", {24, 25, 34, 35}, {2, 2, 0}, {2, 2, 0}, {0, 1, 3, 0}, {2, 1, 1, 0}},
        ShareCase{"OutOfRange", {38, -5, 18}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ShareOutside, EveryRowAddsUpToEverySpinAndToTheWholeWheel) {
    // The last history has 150 + 60 = 210 entries, so ten zeros leave the window and 200 spins
    // count, 142 of them on pocket 0.
    for (const std::vector<int32_t>& spins : {std::vector<int32_t>{}, Cycle(7, 30), Cycle(200, 5),
                                              Join(std::vector<int32_t>(150, 0), Cycle(60))}) {
        const game::SpinCounts counts = game::CountSpins(spins, game::Wheel::American());
        const game::OutsideShares s = game::ShareOutside(counts);
        // The parameter is generic because rows of three and of four shares are different array
        // types.
        auto check = [&](const auto& row, const char* what) {
            int32_t hits = 0, pockets = 0;
            double actual = 0, expected = 0;
            for (const game::Share& share : row) {
                hits += share.Hits;
                pockets += share.Pockets;
                actual += share.Actual();
                expected += share.Expected();
                EXPECT_EQ(share.Spins, counts.Spins) << what;
            }
            // A spin belongs to exactly one class of a row. A pocket left out or put in two
            // classes would upset these sums: 18 + 18 + 2 and 12 + 12 + 12 + 2 both make 38.
            EXPECT_EQ(hits, counts.Spins) << what;
            EXPECT_EQ(pockets, 38) << what;
            EXPECT_NEAR(expected, 1.0, 1e-9) << what;
            // Without spins the shares are 0 and cannot add up to 1, hence the separate
            // expectation for the empty history.
            EXPECT_NEAR(actual, counts.Spins > 0 ? 1.0 : 0.0, 1e-9) << what;
        };
        check(s.Colours, "colours");
        check(s.Parity, "parity");
        check(s.Dozens, "dozens");
        check(s.Columns, "columns");
    }
}

TEST(Share, AgainstTheOdds) {
    // Four spins make each hit worth a quarter: 1 and 3 are red (0.5), 2 is black, 0 is green, and
    // 1, 2 and 3 lie in the first dozen (0.75).
    const game::OutsideShares s =
        game::ShareOutside(game::CountSpins({1, 3, 2, 0}, game::Wheel::American()));
    struct Case {
        // Refers into s, which therefore has to outlive the cases.
        const game::Share& share;
        int32_t pockets;
        double actual;
        const char* expected;
    } cases[] = {
        {s.Colours[0], 18, 0.5, "47.4%"},  {s.Colours[1], 18, 0.25, "47.4%"},
        {s.Colours[2], 2, 0.25, "5.3%"},   {s.Dozens[0], 12, 0.75, "31.6%"},
        {s.Columns[1], 12, 0.25, "31.6%"}, {s.Dozens[2], 12, 0.0, "31.6%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.share.Pockets, c.pockets);
        EXPECT_DOUBLE_EQ(c.share.Actual(), c.actual);
        EXPECT_EQ(game::PercentText(c.share.Expected()), c.expected);
    }
    EXPECT_EQ(game::Share{}.Actual(), 0.0);  // no spins: no share, no division by zero
}

// PercentText takes a fraction, not a percentage: 93 / 200 is 0.465 and reads "46.5%". The decimal
// stays even when it is zero.
TEST(PercentText, OneDecimal) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0, "0.0%"},        {1, "100.0%"},        {18.0 / 38, "47.4%"},
                 {2.0 / 38, "5.3%"}, {12.0 / 38, "31.6%"}, {93.0 / 200, "46.5%"},
                 {1.0 / 200, "0.5%"}};
    for (const Case& c : cases)
        EXPECT_EQ(game::PercentText(c.value), c.text) << c.value;
    // 200 / 38 is 5.263, shown as 5.3; OneDecimal adds no percent sign.
    EXPECT_EQ(game::OneDecimal(game::ExpectedCount(200, game::Wheel::American())), "5.3");
    EXPECT_EQ(game::OneDecimal(game::ExpectedCount(0, game::Wheel::American())), "0.0");
    EXPECT_EQ(game::OneDecimal(game::ExpectedCount(38, game::Wheel::American())), "1.0");
}

}  // namespace
