// The checkable draw's formula with digests made to order: the limit that keeps every pocket
// equally likely, the word order, and the re-draw messages.
#include "game/rules/FairDraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Packs each word high byte first, four bytes a word, into a zeroed digest. Words that are left
// out read as 0, so Words({40}) is 40 followed by zeros. More words than the digest holds would
// write past its end.
game::Digest Words(std::initializer_list<uint32_t> words) {
    game::Digest d{};
    size_t at = 0;
    for (uint32_t w : words) {
        for (int shift = 24; shift >= 0; shift -= 8)
            d[at++] = static_cast<uint8_t>(w >> shift);
    }
    return d;
}

TEST(FairDraw, TheLimitIsTheLargestMultipleOfThePocketCount) {
    // 2^32 leaves 6 when divided by 38, so the limit is 4294967290. Taking the six words above
    // that modulo 38 would favour pockets 0 to 5.
    EXPECT_EQ(game::FairWordLimit(38), 4294967296ull - 4294967296ull % 38);
    EXPECT_EQ(game::FairWordLimit(38) % 38, 0u);
    EXPECT_EQ(game::FairWordLimit(37) % 37, 0u);
    EXPECT_EQ(game::FairWordLimit(2), 4294967296ull);  // no word is re-drawn
    EXPECT_EQ(game::FairWordLimit(1), 4294967296ull);
}

TEST(FairDraw, TheFirstWordBelowTheLimitGivesThePocket) {
    // The cast fits because the limit for 38 is below 2^32. For 1 or 2 pockets the limit is 2^32
    // itself and would wrap to 0.
    const uint32_t limit = static_cast<uint32_t>(game::FairWordLimit(38));
    struct Case {
        game::Digest digest;
        std::optional<int32_t> pocket;
    };
    const Case cases[] = {
        {Words({0, 0, 0, 0, 0, 0, 0, 0}), 0},
        {Words({37, 5, 0, 0, 0, 0, 0, 0}), 37},  // big-endian: the first word counts
        {Words({0x01000000u, 0, 0, 0, 0, 0, 0, 0}), 0x01000000 % 38},
        {Words({limit - 1, 3, 0, 0, 0, 0, 0, 0}), static_cast<int32_t>((limit - 1) % 38)},
        {Words({limit, 3, 0, 0, 0, 0, 0, 0}), 3},  // at the limit: the next word
        {Words({limit, limit, limit, limit, limit, limit, limit, 40}), 2},
        {Words({0xffffffffu, limit, limit, limit, limit, limit, limit, limit}), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::PocketFromDigest(c.digest, 38), c.pocket);
    // 40 % 37 is 3, where 38 pockets would give 2. A count of 0 yields no pocket instead of a
    // division by zero.
    EXPECT_EQ(game::PocketFromDigest(Words({40}), 37), 3);
    EXPECT_EQ(game::PocketFromDigest(Words({40}), 0), std::nullopt);
}

TEST(FairDraw, ADigestWithoutAWordBelowTheLimitDrawsAgainWithTheNextSuffix) {
    const uint32_t limit = static_cast<uint32_t>(game::FairWordLimit(38));
    std::vector<std::string> asked;
    auto hmac = [&](std::string_view key, std::string_view message) {
        EXPECT_EQ(key, "seed");
        asked.emplace_back(message);
        // The message is recorded before the size is tested, so two digests are refused and the
        // third answers. In that one the first word is at the limit and 77 decides. The first
        // message carries no suffix; the re-draws count from 1.
        return asked.size() < 3 ? Words({limit, limit, limit, limit, limit, limit, limit, limit})
                                : Words({limit, 77});
    };
    EXPECT_EQ(game::DrawFairPocket("seed", "abc", 12, 38, hmac), 77 % 38);
    EXPECT_EQ(asked, (std::vector<std::string>{"abc:12", "abc:12:1", "abc:12:2"}));
    EXPECT_THROW(game::DrawFairPocket("seed", "abc", 0, 0, hmac), std::invalid_argument);
}

}  // namespace
