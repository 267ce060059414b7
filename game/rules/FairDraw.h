#pragma once
// The checkable draw of a round's pocket: HMAC-SHA256 with the server seed's 64 hex
// characters as the key and "<client seed>:<nonce>" as the message, read as eight big-endian
// 32-bit words; the first word below L = 2^32 - (2^32 mod N) gives the pocket (word mod N),
// and a digest with none draws again with "<client seed>:<nonce>:1", ":2" and so on. Plain
// code: the HMAC is passed in, so anyone's digest (the game's, a test's, a script's) gives the
// same pockets.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

using Digest = std::array<uint8_t, 32>;

// The largest multiple of `pockets` that fits in 32 bits: words at or above it are re-drawn,
// so every pocket is equally likely. `pockets` 1 to 2^32 - 1.
uint64_t FairWordLimit(uint32_t pockets);
// The pocket the digest gives, or nullopt when all eight words are at or above the limit.
std::optional<int32_t> PocketFromDigest(const Digest& digest, int32_t pockets);
// "<client seed>:<nonce>", then ":<redraw>" from the first re-draw on.
std::string FairMessage(std::string_view clientSeed, int64_t nonce, int32_t redraw);

// The pocket of round `nonce` of a seed pair over `pockets` pockets. `hmac(key, message)`
// returns the 32-byte HMAC-SHA256 of `message` under `key`. Throws std::invalid_argument
// for a wheel without pockets.
template <class Hmac>
int32_t DrawFairPocket(std::string_view serverSeed, std::string_view clientSeed, int64_t nonce,
                       int32_t pockets, Hmac&& hmac) {
    if (pockets <= 0) throw std::invalid_argument("a wheel needs pockets to draw from");
    for (int32_t redraw = 0;; ++redraw) {
        const Digest digest = hmac(serverSeed, FairMessage(clientSeed, nonce, redraw));
        if (const std::optional<int32_t> pocket = PocketFromDigest(digest, pockets)) return *pocket;
    }
}

}  // namespace game
