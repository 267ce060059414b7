/*
 * Checks the seeded random generator: repeatable sequences, range limits, freedom from bias, and
 * results forced in advance. Fixed seeds make each run draw the same numbers, so the statistical
 * checks cannot fail by chance from one run to the next.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

TEST(Random, SameSeedSameSequence) {
    engine::Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int64_t x = a.RangeInclusive(0, 1'000'000);
        EXPECT_EQ(x, b.RangeInclusive(0, 1'000'000));
        // Single draws may coincide between two seeds, so one difference in a hundred is enough.
        differs |= x != c.RangeInclusive(0, 1'000'000);
    }
    EXPECT_TRUE(differs);
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.NextU64(), b.NextU64());
}

TEST(Random, RangesStayInsideAndReachBothEnds) {
    engine::Random random(1);
    struct Case {
        int64_t lo, hi;
    };
    // {5, 5} holds a single value, which counts as both ends at once.
    const Case cases[] = {{0, 37}, {-3, 2}, {5, 5}, {0, 1}};
    for (const Case& c : cases) {
        bool low = false, high = false;
        for (int i = 0; i < 5000; ++i) {
            const int64_t x = random.RangeInclusive(c.lo, c.hi);
            ASSERT_GE(x, c.lo);
            ASSERT_LE(x, c.hi);
            low |= x == c.lo;
            high |= x == c.hi;
        }
        EXPECT_TRUE(low && high) << c.lo << ".." << c.hi;
    }
    // The full 64-bit range is a valid request.
    random.RangeInclusive(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    // Range leaves out its upper bound, so (4, 5) can give only 4; the empty (4, 4) gives its
    // lower bound and does not throw, unlike the reversed inclusive range below.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 5), 4);
    EXPECT_THROW(random.RangeInclusive(5, 4), std::invalid_argument);
    for (int i = 0; i < 1000; ++i) {
        const double v = random.Value01();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

// A bound of two thirds of 2^64: a modulo reduction would put two thirds of the draws in the
// lower half of the range; an unbiased one puts half there.
TEST(Random, LargeRangesAreUnbiased) {
    engine::Random random(99);
    const uint64_t bound = 0xAAAAAAAAAAAAAAAAull;
    const int64_t lo = std::numeric_limits<int64_t>::min();
    // Added as unsigned because the sum wraps past 2^64, and signed overflow would be undefined.
    // The result is about 3.07e18, with mid at about -3.07e18.
    const auto hi = static_cast<int64_t>(static_cast<uint64_t>(lo) + bound - 1);
    const auto mid = static_cast<int64_t>(static_cast<uint64_t>(lo) + bound / 2);
    constexpr int kDraws = 40000;
    int lower = 0;
    for (int i = 0; i < kDraws; ++i)
        lower += random.RangeInclusive(lo, hi) < mid;
    // With 40000 draws the share has a standard deviation of 0.0025, so 0.01 is four of them, far
    // from the 0.667 of a biased reduction.
    EXPECT_NEAR(double(lower) / kDraws, 0.5, 0.01);
}

TEST(Random, ForcedResultsComeFirstThenTheSequenceGoesOn) {
    engine::Random plain(5), forced(5);
    forced.ForceNext(3);
    forced.ForceNext(37);
    EXPECT_EQ(forced.ForcedPending(), 2u);
    EXPECT_EQ(forced.RangeInclusive(0, 37), 3);
    EXPECT_EQ(forced.Range(0, 38), 37);
    // Equal to the first draw of `plain`: the two forced results used up nothing of the sequence.
    EXPECT_EQ(forced.RangeInclusive(0, 37), plain.RangeInclusive(0, 37));

    forced.ForceNext(40);
    EXPECT_THROW(forced.RangeInclusive(0, 37), std::out_of_range);
    forced.ForceNext(1);
    // Seeding also empties the queue of forced results.
    forced.Seed(5);
    EXPECT_EQ(forced.ForcedPending(), 0u);
}

}  // namespace
