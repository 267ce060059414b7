#include "engine/codec/UrlEncode.h"

namespace engine {
namespace {

bool IsAlnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

void Escape(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

}  // namespace

std::string UrlEncodeRfc3986(std::string_view text) {
    std::string out;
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
        if (!out.empty()) out += '&';
        out += UrlEncodeForm(name);
        out += '=';
        out += UrlEncodeForm(value);
    }
    return out;
}

}  // namespace engine
