/*
 * Expands numbered placeholders in one pass from left to right, copying other text through.
 * TryCompositeFormat gives up at the first malformed part, and CompositeFormat then falls back to
 * the unformatted text. Inserted arguments are not scanned again, so braces inside them stay as
 * they are.
 */
#include "engine/core/CompositeFormat.h"

namespace engine {

std::optional<std::string> TryCompositeFormat(std::string_view format,
                                              const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const size_t close = format.find('}', i + 1);
        // An unclosed "{" and an empty "{}" are both malformed.
        if (close == std::string_view::npos || close == i + 1) return std::nullopt;
        size_t index = 0;
        for (size_t k = i + 1; k < close; ++k) {
            const char d = format[k];
            // The limit is tested before each multiplication, so index never exceeds 1000009 and a
            // long run of digits cannot overflow it.
            if (d < '0' || d > '9' || index > 100000) return std::nullopt;
            index = index * 10 + static_cast<size_t>(d - '0');
        }
        if (index >= args.size()) return std::nullopt;
        out += args[index];
        // Leaves i on the closing brace; the loop's ++i then steps past it.
        i = close;
    }
    return out;
}

std::string CompositeFormat(std::string_view format, const std::vector<std::string>& args) {
    if (auto formatted = TryCompositeFormat(format, args)) return *std::move(formatted);
    return std::string(format);
}

}  // namespace engine
