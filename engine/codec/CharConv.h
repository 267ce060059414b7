#pragma once
// Floating-point from_chars/to_chars. libc++ 13 (the browser build's) has only the integer
// ones; there the game uses CharConv.cpp's own, which read and write exactly what libstdc++
// does (tests compare the two on a table of cases). Integers: use std::from_chars directly.
#include <charconv>

namespace engine {

// std::from_chars in chars_format::general: an optional '-', decimal digits with an optional
// point and exponent, or inf/infinity/nan; nothing else (no spaces, no '+', no hex).
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
// std::to_chars in chars_format::scientific with the shortest digits that read back the same.
std::to_chars_result ToCharsScientific(char* first, char* last, float value);

// The replacements themselves, built on every platform so they can be checked against std.
namespace charconv_own {
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::to_chars_result ToCharsScientific(char* first, char* last, float value);
}  // namespace charconv_own

}  // namespace engine
