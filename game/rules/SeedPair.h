#pragma once
// A seed pair of the checkable draw (FairDraw.h) and the rounds drawn with it: the server
// seed (32 random bytes as 64 lowercase hex characters, kept secret until the pair is
// revealed), its commitment (SHA-256 of those 64 characters, in hex, shown before the pair's
// first bet), the player's client seed, the wheel's pocket count and the pocket of each round
// in nonce order (so the next nonce is Results.size()). Plain data and checks; the digests are
// passed in.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/FairDraw.h"

namespace game {

struct SeedPair {
    std::string ServerSeed;
    std::string Commitment;
    std::string ClientSeed;
    int32_t Pockets = 0;  // the wheel of its rounds; 0 before the first
    std::vector<int32_t> Results;

    int64_t Nonce() const { return static_cast<int64_t>(Results.size()); }

    friend bool operator==(const SeedPair&, const SeedPair&) = default;
};

// Revealed pairs the record keeps (the oldest go first).
inline constexpr size_t kKeptSeedPairs = 50;
// Rounds one pair draws before the game reveals it and starts the next by itself, so a pair
// (and the record that keeps it) stays a size anyone can check.
inline constexpr size_t kSeedPairRounds = 100;
// Characters of a client seed, and of the one the game makes up.
inline constexpr size_t kClientSeedMax = 32;
inline constexpr size_t kClientSeedDefaultHex = 16;

// 64 lowercase hexadecimal characters (a server seed, a commitment).
bool IsDigestHex(std::string_view text);
// `typed` as a client seed (CleanTypedText to kClientSeedMax characters); nullopt when
// nothing is left.
std::optional<std::string> CleanClientSeed(std::string_view typed);
// The bytes in lowercase hex.
std::string HexText(std::span<const uint8_t> bytes);

// What is wrong with a revealed pair, first thing first: its seed, its commitment, its wheel,
// then the first round whose pocket the seeds do not give. nullopt when it all holds.
// `sha256(text)` and `hmac(key, message)` return 32-byte digests.
template <class Sha256, class Hmac>
std::optional<std::string> SeedPairProblem(const SeedPair& pair, Sha256&& sha256, Hmac&& hmac) {
    if (!IsDigestHex(pair.ServerSeed)) return "the server seed is not 64 lowercase hex characters";
    if (HexText(sha256(pair.ServerSeed)) != pair.Commitment)
        return "the commitment is not the SHA-256 of the server seed";
    if (pair.Pockets <= 0 && !pair.Results.empty()) return "the pair names no pocket count";
    for (size_t nonce = 0; nonce < pair.Results.size(); ++nonce) {
        const int32_t drawn = DrawFairPocket(pair.ServerSeed, pair.ClientSeed,
                                             static_cast<int64_t>(nonce), pair.Pockets, hmac);
        if (drawn != pair.Results[nonce])
            return "nonce " + std::to_string(nonce) + " gave " +
                   std::to_string(pair.Results[nonce]) + ", the seeds give " +
                   std::to_string(drawn);
    }
    return std::nullopt;
}

}  // namespace game
