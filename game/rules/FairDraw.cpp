/*
 * Turns HMAC digests into unbiased wheel pockets and builds the messages to hash, so
 * DrawFairPocket can try again with a new message whenever a digest yields none.
 */
#include "game/rules/FairDraw.h"

namespace game {

uint64_t FairWordLimit(uint32_t pockets) {
    // 2^32 itself needs 64 bits. For 37 pockets the remainder is 7, so the limit is 4294967289.
    constexpr uint64_t kWords = uint64_t{1} << 32;
    return kWords - kWords % pockets;
}

std::optional<int32_t> PocketFromDigest(const Digest& digest, int32_t pockets) {
    if (pockets <= 0) return std::nullopt;
    const uint64_t limit = FairWordLimit(static_cast<uint32_t>(pockets));
    for (size_t at = 0; at < digest.size(); at += 4) {
        const uint64_t word = uint64_t{digest[at]} << 24 | uint64_t{digest[at + 1]} << 16 |
                              uint64_t{digest[at + 2]} << 8 | uint64_t{digest[at + 3]};
        if (word < limit) return static_cast<int32_t>(word % static_cast<uint64_t>(pockets));
    }
    return std::nullopt;
}

std::string FairMessage(std::string_view clientSeed, int64_t nonce, int32_t redraw) {
    std::string message(clientSeed);
    message += ':';
    message += std::to_string(nonce);
    // Each retry must change the message, or the same digest would fail forever.
    if (redraw > 0) {
        message += ':';
        message += std::to_string(redraw);
    }
    return message;
}

}  // namespace game
