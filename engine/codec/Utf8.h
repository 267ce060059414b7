#pragma once
// UTF-8 text by code point: a malformed or cut-off sequence counts as one U+FFFD (the
// replacement character) and decoding goes on at the next byte. And the code points that are
// drawn with the one before them, so that a character (a letter with its marks, an emoji with
// its modifier) is kept, cut or refused whole.
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

std::vector<char32_t> DecodeUtf8(std::string_view text);
// The code point that starts at text[i] (i < text.size()), and its length in bytes.
char32_t DecodeUtf8At(std::string_view text, std::size_t i, std::size_t& length);
// Combining marks, variation selectors, emoji modifiers and tags, the zero-width joiner (what
// follows a joiner is joined too).
bool JoinsPrevious(char32_t c);

}  // namespace engine
