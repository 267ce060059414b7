#pragma once
// The process's one random source: a 64-bit generator (mt19937_64) seeded from the operating
// system, with unbiased reduction to a range. Every draw of the game (the winning number,
// favo draws, distinct picks) goes through GetRandom(), so a test can fix the seed or force the
// next results and replay a session exactly.
#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
  public:
    // Seeded from the operating system's entropy source.
    Random();
    explicit Random(uint64_t seed);

    // Restarts the sequence from `seed` and drops any forced results.
    void Seed(uint64_t seed);

    // The next raw 64 bits of the generator (forced results do not apply here).
    uint64_t NextU64();

    // A uniform integer in [minInclusive, maxInclusive]; throws std::invalid_argument when
    // max < min. A forced result, if queued, is returned instead of a draw; a forced value
    // outside the range throws std::out_of_range (the test asked for an impossible draw).
    int64_t RangeInclusive(int64_t minInclusive, int64_t maxInclusive);
    // Unity's integer form: [minInclusive, maxExclusive); an empty range gives minInclusive.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // A uniform double in [0, 1) with 53 random bits.
    double Value01();

    // Test seam: the next integer draws return these values, first in first out.
    void ForceNext(int64_t value);
    size_t ForcedPending() const { return forced_.size(); }

  private:
    // Uniform in [0, bound) by Lemire's multiply-and-reject; bound > 0.
    uint64_t Below(uint64_t bound);

    std::mt19937_64 engine_;
    std::deque<int64_t> forced_;
};

// The process's random source. Tests may reseed it or force draws through it.
Random& GetRandom();

}  // namespace engine
