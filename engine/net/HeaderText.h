#pragma once
// Small checks on HTTP header text, shared by the web client's files.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace engine {

// Header names compare without case.
inline bool SameHeaderName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A line break or NUL in a header would let it end the header and start another.
inline bool HasHeaderControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

}  // namespace engine
