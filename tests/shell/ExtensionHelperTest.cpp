/*
 * Checks the conversions between text and numbers that the game uses for stored lists, for bet and
 * balance labels and for picking digits out of a text. Most cases sit in tables of input and
 * expected text, and the loops print the input on a failure so that the broken row can be found.
 * No state is shared between the tests.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "game/shell/ExtensionHelper.h"
#include "game/shell/GameHelper.h"

namespace game {
namespace {

TEST(ExtensionHelperTest, NumberListsRoundTripAndRejectJunk) {
    // Empty text means an empty list here, while the GameHelper variant at the end of this test
    // throws std::invalid_argument for it. Callers cannot swap one for the other without handling
    // that case.
    EXPECT_TRUE(ExtensionHelper::ToListInt("", '_').empty());
    EXPECT_TRUE(ExtensionHelper::ToListFloat("", '_').empty());
    EXPECT_EQ(ExtensionHelper::ToListInt("100_500", '_'), (std::vector<int32_t>{100, 500}));
    // The blank before 12 is accepted, so a part may have leading space.
    EXPECT_EQ(ExtensionHelper::ToListInt("-3|0| 12", '|'), (std::vector<int32_t>{-3, 0, 12}));
    EXPECT_EQ(ExtensionHelper::ToListFloat("0.5_10_2.25", '_'),
              (std::vector<float>{0.5f, 10.0f, 2.25f}));
    EXPECT_EQ(ExtensionHelper::ListIntToString({3, 0, 12}, "_"), "3_0_12");
    EXPECT_EQ(ExtensionHelper::ListIntToString({}, "_"), "");
    // GameHelper takes no separator and joins with an underscore.
    EXPECT_EQ(GameHelper::ListIntToString({-1, 7}), "-1_7");
    EXPECT_EQ(GameHelper::StrinigToListInt("7", '_'), (std::vector<int32_t>{7}));

    // A part that is not a number is the caller's error, never a silent 0.
    for (const char* bad : {"1__2", "1_x", "_1", "1_", "1.5", "12a", "99999999999"})
        EXPECT_ANY_THROW(ExtensionHelper::ToListInt(bad, '_')) << bad;
    // A lone separator makes two empty parts, and an empty part is refused just as a malformed
    // number is.
    for (const char* bad : {"1_x", "1..2", "_"})
        EXPECT_ANY_THROW(ExtensionHelper::ToListFloat(bad, '_')) << bad;
    EXPECT_THROW(GameHelper::StrinigToListInt("", '_'), std::invalid_argument);
}

// Bet labels drop trailing zeros and keep up to six decimals: 1500 gives 1.5K, and 2147483647 is
// rounded to 2.147484B. Negative amounts keep their sign, as in -5000, which stays unshortened.
TEST(ExtensionHelperTest, BetLabels) {
    struct Case {
        int32_t n;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {-5000, "-5000"},
        {1000, "1K"},
        {1500, "1.5K"},
        {100000, "100K"},
        {999999, "999.999K"},
        {1000000, "1M"},
        {2500000, "2.5M"},
        {1234567, "1.234567M"},
        {1000000000, "1B"},
        {std::numeric_limits<int32_t>::max(), "2.147484B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtensionHelper::ToBetString(c.n), c.text) << c.n;
}

// Balances are grouped with commas below 100,000 and shortened from there on. The decimals depend
// on the unit: 150500 gives 150.5K, 123456789 is rounded to 123.46M, and billions keep three
// decimals even when whole, as in 1.000B. Whole millions lose theirs, so 3000000 is 3M.
TEST(ExtensionHelperTest, BalanceLabels) {
    struct Case {
        int64_t v;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {99999, "99,999"},
        {-1234, "-1,234"},
        {100000, "100K"},
        {150000, "150K"},
        {150500, "150.5K"},
        {1000000, "1M"},
        {2500000, "2.50M"},
        {3000000, "3M"},
        {123456789, "123.46M"},
        {1500000000, "1.500B"},
        {1000000000, "1.000B"},
        // Far beyond anything a credit can reach, still a label and no overflow.
        {5000000000000, "5,000.000B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtensionHelper::NormalChipString(c.v), c.text) << c.v;
}

// Without firstOnly the digit runs are joined: 1, 0, 42 and 7 become 10427. With it the result
// ends at the first run, so v12-beta3 gives 12. A text without digits comes back unchanged.
TEST(ExtensionHelperTest, NumericRuns) {
    struct Case {
        const char* text;
        bool firstOnly;
        const char* result;
    } cases[] = {
        {"no digits here", false, "no digits here"},
        {"", true, ""},
        {"1.0.42 (build 7)", false, "10427"},
        {"1.0.42 (build 7)", true, "1"},
        {"v12-beta3", true, "12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtensionHelper::GetNumeric(c.text, c.firstOnly), c.result) << c.text;
}

}  // namespace
}  // namespace game
