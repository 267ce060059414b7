#pragma once
// The two percent-encodings the game's web requests use. Both work on the UTF-8 bytes of the
// text and write escapes with upper-case hexadecimal digits.
//   UrlEncodeRfc3986: a URI data string; only A-Z a-z 0-9 - . _ ~ stay as they are.
//   UrlEncodeForm:    application/x-www-form-urlencoded; A-Z a-z 0-9 * - . _ stay, a space
//                     becomes "+".
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

std::string UrlEncodeRfc3986(std::string_view text);
std::string UrlEncodeForm(std::string_view text);

// "name=value&name=value" with both sides form-encoded, in the given order.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);

// The reverse of the encoders: "%XX" escapes (either case of hex digit) and, when
// `plusIsSpace`, "+" as a space. nullopt for a "%" not followed by two hex digits.
std::optional<std::string> PercentDecode(std::string_view text, bool plusIsSpace);
// The fields of a form body in order ("a=1&b" gives a = "1", b = ""); nullopt when an escape
// is malformed.
std::optional<std::vector<std::pair<std::string, std::string>>> FormDecode(std::string_view body);

}  // namespace engine
