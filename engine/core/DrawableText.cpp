#include "engine/core/DrawableText.h"

#include "engine/codec/Utf8.h"

namespace engine {

DrawableText KeepDrawable(std::string_view text, const FontCoverage& fonts) {
    if (fonts.empty()) return {std::string(text), false};
    DrawableText out;
    out.text.reserve(text.size());
    std::size_t start = 0;  // the character being read: its first byte, its first code point
    char32_t base = 0;
    bool drawable = false, joined = false;
    const auto close = [&](std::size_t end) {
        if (end == start) return;
        if (drawable)
            out.text.append(text.substr(start, end - start));
        else
            out.refused = true;
    };
    for (std::size_t i = 0, n = 0; i < text.size(); i += n) {
        const char32_t c = DecodeUtf8At(text, i, n);
        const bool joins = JoinsPrevious(c) || joined;
        joined = c == 0x200D;
        // A mark at the start or after a space has no letter to sit on: a character alone.
        if (!joins || i == 0 || base == ' ') {
            close(i);
            start = i;
            base = c;
            drawable = !joins;
        }
        const bool malformed = c == 0xFFFD && n == 1;
        if (malformed || !fonts.Draws(c)) drawable = false;
    }
    close(text.size());
    return out;
}

}  // namespace engine
