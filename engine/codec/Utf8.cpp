/*
 * Turns UTF-8 bytes into code points one sequence at a time, and separately classifies code points
 * that attach to the one before.
 */
#include "engine/codec/Utf8.h"

namespace engine {

char32_t DecodeUtf8At(std::string_view text, std::size_t i, std::size_t& length) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length; a stray continuation byte such as 0x80 matches no
    // pattern and gets 0.
    length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        // Never leaves 0 here, or the loop in DecodeUtf8 would stop advancing.
        length = 1;
        return 0xFFFD;
    }
    // Masks off the length bits: for C3 A9, 0xC3 & 0x1F is 3, and the loop makes (3 << 6) | 0x29 =
    // 0xE9.
    char32_t c = length == 1 ? b : b & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    return c;
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0, n = 0; i < text.size(); i += n)
        out.push_back(DecodeUtf8At(text, i, n));
    return out;
}

// Judges c alone: a joiner gives true but an ordinary emoji after it false, so the caller must
// remember the joiner.
bool JoinsPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) ||
           (c >= 0x0591 && c <= 0x05C7) || (c >= 0x0610 && c <= 0x061A) ||
           (c >= 0x064B && c <= 0x065F) || (c >= 0x0900 && c <= 0x0903) ||
           (c >= 0x093A && c <= 0x094F) || (c >= 0x0951 && c <= 0x0957) ||
           (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0x3099 && c <= 0x309A) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200D ||
           (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

}  // namespace engine
