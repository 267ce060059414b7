#pragma once
// The code points of a UTF-8 text, in order; a malformed or cut-off sequence counts as one
// U+FFFD (the replacement character) and decoding goes on at the next byte.
#include <string_view>
#include <vector>

namespace engine {

std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace engine
