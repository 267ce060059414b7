#pragma once
// Text forms of simple values in records written as XML, in the forms a reflective XML
// serialiser writes and reads: integers in plain decimal, "true"/"false", floats in the
// shortest text that reads back to the same value ("INF", "-INF", "NaN" for the special
// values). Readers trim surrounding XML white space and return nullopt for anything else.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string FormatXmlInt(int64_t value);
std::optional<int32_t> ParseXmlInt32(std::string_view text);
std::optional<int64_t> ParseXmlInt64(std::string_view text);

std::string_view FormatXmlBool(bool value);
// "true", "false", "1", "0".
std::optional<bool> ParseXmlBool(std::string_view text);

// The shortest text that reads back to `value`: plain decimal from 0.0001 up to the nine
// integer digits a float can need (or as many as its significant digits), else the exponent
// form "1E+10", "1.2345679E+14", "1E-05"; "NaN", "INF", "-INF".
std::string FormatXmlFloat(float value);
std::optional<float> ParseXmlFloat(std::string_view text);

// True when `text` holds only characters allowed in an XML 1.0 document.
bool IsXmlText(std::string_view text);
// `text` without the characters IsXmlText refuses (the control characters other than tab and
// line breaks). The writer and the reader both clean with it, so they accept the same texts.
std::string CleanXmlText(std::string_view text);

}  // namespace engine
