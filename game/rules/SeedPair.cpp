/*
 * Checks and produces the text forms of seeds and digests that SeedPairProblem relies on.
 */
#include "game/rules/SeedPair.h"

#include "game/rules/TypedText.h"

namespace game {

bool IsDigestHex(std::string_view text) {
    if (text.size() != 64) return false;
    // Capitals are refused because HexText writes lowercase and commitments are compared as text.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::optional<std::string> CleanClientSeed(std::string_view typed) {
    std::string kept = CleanTypedText(typed, kClientSeedMax);
    if (kept.empty()) return std::nullopt;
    return kept;
}

std::string HexText(std::span<const uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // High half first, so byte 163 becomes "a3".
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

}  // namespace game
