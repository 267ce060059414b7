/*
 * Draws random numbers from one 64-bit generator, with a queue of forced results in front of the
 * integer ranges. Range goes through RangeInclusive, which serves the queue first and otherwise
 * has Below reduce a generator output. NextU64 and Value01 leave the queue alone.
 */
#include "engine/core/Random.h"

#include <stdexcept>

namespace engine {
namespace {

__extension__ typedef unsigned __int128 Uint128;

uint64_t DeviceSeed() {
    std::random_device device;
    // Two 32-bit words from the OS entropy source fill the 64-bit seed.
    return (static_cast<uint64_t>(device()) << 32) ^ static_cast<uint64_t>(device());
}

}  // namespace

Random::Random() : engine_(DeviceSeed()) {}

Random::Random(uint64_t seed) : engine_(seed) {}

void Random::Seed(uint64_t seed) {
    engine_.seed(seed);
    forced_.clear();
}

uint64_t Random::NextU64() {
    return engine_();
}

uint64_t Random::Below(uint64_t bound) {
    // 64x64 -> 128-bit product; the high word is the result. Rejecting the few low words
    // below 2^64 mod bound makes every result equally likely.
    Uint128 product = static_cast<Uint128>(engine_()) * bound;
    uint64_t low = static_cast<uint64_t>(product);
    // The threshold is smaller than bound, so the costly modulo is needed only when low is under
    // bound. For bound 6 it is 4: low words 0 to 3 are drawn again.
    if (low < bound) {
        const uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            product = static_cast<Uint128>(engine_()) * bound;
            low = static_cast<uint64_t>(product);
        }
    }
    return static_cast<uint64_t>(product >> 64);
}

int64_t Random::RangeInclusive(int64_t minInclusive, int64_t maxInclusive) {
    if (maxInclusive < minInclusive) throw std::invalid_argument("Random: empty range");
    if (!forced_.empty()) {
        const int64_t value = forced_.front();
        // Removed before the check, so a value that throws does not stay queued.
        forced_.pop_front();
        if (value < minInclusive || value > maxInclusive)
            throw std::out_of_range("Random: forced value outside the drawn range");
        return value;
    }
    // Unsigned arithmetic wraps instead of overflowing: -3 to 3 gives 7, and the full int64 range
    // gives 0.
    const uint64_t span =
        static_cast<uint64_t>(maxInclusive) - static_cast<uint64_t>(minInclusive) + 1;
    const uint64_t offset = span == 0 ? engine_() : Below(span);  // span 0: the full 64 bits
    return static_cast<int64_t>(static_cast<uint64_t>(minInclusive) + offset);
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    // An empty range uses up neither a forced value nor a draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    return static_cast<int32_t>(RangeInclusive(minInclusive, int64_t{maxExclusive} - 1));
}

double Random::Value01() {
    // The top 53 bits fit a double exactly; the largest result is 1 - 2^-53.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void Random::ForceNext(int64_t value) {
    forced_.push_back(value);
}

Random& GetRandom() {
    static Random random;
    return random;
}

}  // namespace engine
