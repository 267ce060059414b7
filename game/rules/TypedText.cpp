/*
 * Decodes UTF-8 one character at a time to count, cut and clean typed text. Utf8Length alone
 * decides what is valid, and the other loops step by its result. Where it answers 0 they move one
 * byte instead, so broken input cannot stall them.
 */
#include "game/rules/TypedText.h"

#include <cstdint>

namespace game {

size_t Utf8Length(std::string_view text, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = b(i);
    size_t n = 0;
    uint32_t cp = 0;
    if (c < 0x80) return 1;
    // Leads C0 and C1 could only spell values below 0x80, so starting at C2 refuses overlong
    // two-byte forms here.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // The lead byte alone does not settle the range: E0 80 80 decodes to 0, below 0x800, and F4 90
    // 80 80 to 0x110000, past the last code point.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
    return n;
}

// `n` must be a non-zero result of Utf8Length for the same `i`, since the second byte is read
// without a bounds check.
bool IsControlChar(std::string_view text, size_t i, size_t n) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (n == 1) return c < 0x20 || c == 0x7F;
    // C1 controls U+0080..U+009F are C2 80..C2 9F.
    return n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

size_t CharCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t n = Utf8Length(text, i);
        i += n ? n : 1;
        ++count;
    }
    return count;
}

std::string FirstChars(std::string_view text, size_t max) {
    size_t i = 0;
    for (size_t count = 0; i < text.size() && count < max; ++count) {
        const size_t n = Utf8Length(text, i);
        i += n ? n : 1;
    }
    return std::string(text.substr(0, i));
}

std::string CleanTypedText(std::string_view typed, size_t maxChars) {
    std::string kept;
    for (size_t i = 0; i < typed.size();) {
        const size_t n = Utf8Length(typed, i);
        if (n == 0) {
            ++i;
            continue;
        }
        if (!IsControlChar(typed, i, n)) kept.append(typed.substr(i, n));
        i += n;
    }
    const size_t first = kept.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    kept = kept.substr(first, kept.find_last_not_of(' ') - first + 1);
    kept = FirstChars(kept, maxChars);
    // The cut can expose an inner space: "ab cd" cut to 3 is "ab ", kept as "ab".
    while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();
    return kept;
}

}  // namespace game
