/*
 * Checks the random draws, the cipher and the feedback mail of GameHelper. The draws go through
 * the shared generator of the engine, so the tests seed it or force its next results to get
 * repeatable outcomes. The cipher and mail tests depend on no shared state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/shell/GameHelper.h"

namespace game {
namespace {

// The upper bound is exclusive: 0 to 3 without 1 leaves 0 and 2, so asking for two values has just
// two possible orders. Requests that cannot be met give an empty optional, not a shorter list.
TEST(GameHelperTest, RandomArrayExceptDrawsDistinctValuesOrNothing) {
    engine::GetRandom().Seed(7);
    std::set<std::vector<int32_t>> seen;
    for (int i = 0; i < 200; ++i) {
        auto r = GameHelper::RandomArrayExcept(0, 3, 2, 1);
        ASSERT_TRUE(r.has_value());
        std::vector<int32_t> sorted = *r;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int32_t>{0, 2}));
        seen.insert(*r);
    }
    EXPECT_EQ(seen.size(), 2u) << "both orders occur";

    // The range from -5 to 19 holds exactly 25 values and the excluded 100 lies outside it, so the
    // whole range must be drawn without a repeat.
    auto many = GameHelper::RandomArrayExcept(-5, 20, 25, 100);
    ASSERT_TRUE(many);
    EXPECT_EQ(std::set<int32_t>(many->begin(), many->end()).size(), 25u);

    struct Case {
        int32_t min, max, length, except;
    } refused[] = {
        {0, 3, 4, -1},                 // longer than the range
        {3, 0, 1, -1},                 // reversed range
        {0, 3, 0, -1},                 // nothing asked
        {0, 3, -2, -1}, {0, 3, 3, 1},  // the range minus the excluded value is one short
    };
    // The last row shows that the excluded value counts: three values minus one leaves two, and
    // three were asked for.
    for (const Case& c : refused)
        EXPECT_FALSE(GameHelper::RandomArrayExcept(c.min, c.max, c.length, c.except))
            << c.min << ".." << c.max << " x" << c.length;
}

TEST(GameHelperTest, RandomArrayExceptFollowsTheSourceDrawForDraw) {
    // Positions 2 then 0 of the shrinking pool {10, 11, 13, 14} -> 13, then 10.
    engine::GetRandom().ForceNext(2);
    // Forced results are used in the order they were queued. The second position applies to the
    // pool after 13 has been removed, so changing how the pool shrinks changes the sequence.
    engine::GetRandom().ForceNext(0);
    EXPECT_EQ(GameHelper::RandomArrayExcept(10, 15, 2, 12), (std::vector<int32_t>{13, 10}));
}

TEST(GameHelperTest, CipherRoundTripsAndRefusesDamage) {
    const std::string key = "p38-dev-cfg-key!";
    engine::Bytes plain{'<', 'X', 'm', 'l', 'C', 'o', 'n', 'f', 'i', 'g', '/', '>'};
    engine::Bytes cipher = GameHelper::Encrypt(plain, key);
    // The 12 plain bytes are padded, so the cipher text is a whole number of 16-byte blocks.
    // Removing one byte below breaks that rule and is refused.
    EXPECT_EQ(cipher.size() % 16, 0u);
    EXPECT_NE(cipher, plain);
    EXPECT_EQ(GameHelper::Decrypt(cipher, key), plain);

    engine::Bytes cut(cipher.begin(), cipher.end() - 1);
    EXPECT_THROW(GameHelper::Decrypt(cut, key), std::runtime_error);
    EXPECT_THROW(GameHelper::Decrypt({}, key), std::runtime_error);
    // Unlike the other refusals, a wrong key of valid length has no fixed exception type in this
    // test. A key of the wrong length is an invalid argument.
    EXPECT_ANY_THROW(GameHelper::Decrypt(cipher, "another-key-1234"));
    EXPECT_THROW(GameHelper::Decrypt(cipher, "short"), std::invalid_argument);
}

TEST(GameHelperTest, FeedbackMailCarriesTheFactsWithSpacesEscaped) {
    FeedbackFacts f{"1.0.0.0", "d1c2-id", "Pixel 7", "14",
                    "US",      "English", "Android", "Android OS 14 / API-34"};
    FeedbackMail mail = GameHelper::ComposeFeedback(f);
    EXPECT_EQ(mail.subject, "Roulette%20-%20Support");
    // Spaces must be written as %20. A plus sign stands for a space only in form encoding, and a
    // mail program would show it as it is.
    EXPECT_EQ(mail.body.find('+'), std::string::npos);
    EXPECT_EQ(mail.body.find(' '), std::string::npos);
    // The Phone line joins platform, model, system version, data id and system name with hyphens,
    // so the id appears twice in the body.
    const std::string expected =
        "%0A%0A%0A%0A%0A%0A%0A%0A%0A------PLEASE%20DO%20NOT%20DELETE%20THE%20FOLLOWING-------"
        "%0AVersion%3A%20%3A%201.0.0.0%20%0AData%20ID%3A%20%3A%20d1c2-id%20%0APhone%3A%20%3A%20"
        "Android-Pixel%207-14-d1c2-id-Android%20OS%2014%20%2F%20API-34%0ARegion%3A%20%3A%20US%20"
        "%0ALanguage%3A%20%3A%20English%20%0A";
    EXPECT_EQ(mail.body, expected);
}

}  // namespace
}  // namespace game
