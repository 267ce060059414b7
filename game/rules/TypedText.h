#pragma once
// Text the player types (a favourite's name, a client seed) as the game keeps it: UTF-8 read
// character by character, control characters and broken sequences dropped, spaces trimmed.
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// Length of the UTF-8 sequence starting at `text[i]`, or 0 when it is not a valid one
// (overlong forms, surrogates and values past U+10FFFF included).
size_t Utf8Length(std::string_view text, size_t i);
// The character of `n` bytes at `text[i]` is a C0 or C1 control character (or DEL).
bool IsControlChar(std::string_view text, size_t i, size_t n);
// Characters of `text`; a byte that starts no valid sequence counts as one.
size_t CharCount(std::string_view text);
// The first `max` characters of `text` (valid UTF-8).
std::string FirstChars(std::string_view text, size_t max);
// `typed` made storable: control characters and bytes that are not UTF-8 dropped, spaces
// trimmed at both ends, cut to `maxChars` characters (and trimmed again). May be empty.
std::string CleanTypedText(std::string_view typed, size_t maxChars);

}  // namespace game
