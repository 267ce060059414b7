/*
 * Converts text to and from percent-encoded form, byte by byte. The two encoders differ in the
 * bytes they leave alone and in how they write a space. The form functions build on them: encoding
 * joins escaped names and values with "=" and "&", and decoding splits on those separators before
 * undoing the escapes.
 */
#include "engine/codec/UrlEncode.h"

namespace engine {
namespace {

bool IsAlnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The byte must be unsigned: a negative char shifted right would index before the table. Byte 0xC3
// gives "%C3".
void Escape(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

}  // namespace

std::string UrlEncodeRfc3986(std::string_view text) {
    std::string out;
    // Three output characters per byte is the worst case, so the string does not grow while it is
    // filled.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            out += ch;
        else
            Escape(out, c);
    }
    return out;
}

std::string UrlEncodeForm(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (IsAlnum(c) || c == '*' || c == '-' || c == '.' || c == '_')
            out += ch;
        else if (c == ' ')
            out += '+';
        else
            Escape(out, c);
    }
    return out;
}

std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Each field adds at least "=", so even a first field with empty name and value leaves out
        // non-empty and the next one gets its "&".
        if (!out.empty()) out += '&';
        out += UrlEncodeForm(name);
        out += '=';
        out += UrlEncodeForm(value);
    }
    return out;
}

std::optional<std::string> PercentDecode(std::string_view text, bool plusIsSpace) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+' && plusIsSpace) {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: "%4" has size 2, and 0 + 2 >= 2 refuses it,
            // while "%41" passes and gives "A".
            if (i + 2 >= text.size()) return std::nullopt;
            int hi = hex(text[i + 1]), lo = hex(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::vector<std::pair<std::string, std::string>>> FormDecode(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!body.empty()) {
        size_t amp = body.find('&');
        // Splitting comes before decoding, so an escaped "%26" or "%3D" stays part of a name or
        // value. Only the first "=" separates: "a=b=c" gives a = "b=c". Empty parts, as in
        // "a=1&&b=2", are skipped.
        std::string_view part = body.substr(0, amp);
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
        if (part.empty()) continue;
        size_t eq = part.find('=');
        auto name = PercentDecode(part.substr(0, eq), true);
        auto value = PercentDecode(
            eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1), true);
        if (!name || !value) return std::nullopt;
        fields.emplace_back(std::move(*name), std::move(*value));
    }
    return fields;
}

}  // namespace engine
