/*
 * Converts integers, booleans and floats to and from their XML text, and filters characters that
 * XML cannot carry. The parsers trim XML white space first and then demand that the whole
 * remaining text be used, so trailing characters give nullopt. The float formatter takes shortest
 * scientific digits and lays them out again in plain or exponent form.
 */
#include "engine/codec/XmlText.h"

#include "engine/codec/CharConv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

std::string_view TrimXmlSpace(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = TrimXmlSpace(text);
    // from_chars takes a "-" but no "+", so a leading plus is removed here. A second sign is
    // refused, or "+-5" would read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value too large for T sets ec, so "2147483648" is nullopt as an int32_t. Text left over,
    // as in "12a", fails on the end pointer.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatXmlInt(int64_t value) {
    return std::to_string(value);
}
std::optional<int32_t> ParseXmlInt32(std::string_view text) {
    return ParseInteger<int32_t>(text);
}
std::optional<int64_t> ParseXmlInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}

std::string_view FormatXmlBool(bool value) {
    return value ? "true" : "false";
}

std::optional<bool> ParseXmlBool(std::string_view text) {
    text = TrimXmlSpace(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::string FormatXmlFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    // Shortest digits that read back to the same float, in scientific form: "-d.dddde+XX".
    char buf[64];
    auto res = ToCharsScientific(buf, buf + sizeof buf, value);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    bool negative = !sci.empty() && sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    size_t ePos = sci.find('e');
    std::string digits;
    // Leaves bare digits with an implied point after the first one: 1234.5 is "1.2345e+03", so
    // digits is "12345" and exponent 3.
    for (char c : sci.substr(0, ePos))
        if (c != '.') digits += c;
    int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());
    // One digit is always kept, so zero stays "0".
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    // Plain digits while the number has at most as many integer digits as it has significant
    // ones, or as a float can need (9); from there on, and below 0.0001, the exponent form.
    const int plainDigits = std::max(static_cast<int>(digits.size()), 9);
    if (exponent > -5 && exponent < plainDigits) {
        // Three layouts follow. With digits "12" and exponent -4, three zeros go after the point:
        // "0.00012". With "15" and exponent 3, zeros fill up the integer: "1500". With "12345" and
        // exponent 3, the point falls inside: "1234.5".
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
            out += digits;
            out.append(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
        } else {
            out += digits.substr(0, static_cast<size_t>(exponent) + 1);
            out += '.';
            out += digits.substr(static_cast<size_t>(exponent) + 1);
        }
        return out;
    }
    // Reached for instance by 1e9, whose exponent 9 is not below plainDigits; it is written
    // "1E+09", with the exponent padded to two digits.
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += exponent < 0 ? "E-" : "E+";
    int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

std::optional<float> ParseXmlFloat(std::string_view text) {
    text = TrimXmlSpace(text);
    // The special names are matched exactly, including case, before the character filter below,
    // which would refuse their letters.
    if (text == "INF" || text == "Infinity") return HUGE_VALF;
    if (text == "-INF" || text == "-Infinity") return -HUGE_VALF;
    if (text == "NaN") return std::nanf("");
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    // Only the characters of a decimal number: from_chars alone would accept "inf" or "nan".
    for (char c : text)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == 'e' ||
              c == 'E' || c == '+'))
            return std::nullopt;
    float value = 0;
    auto [end, ec] = FromChars(text.data(), text.data() + text.size(), value);
    // Text such as "1-2" passes the character filter, so the number must also end where the text
    // ends.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

namespace {
// Works on single bytes. Those from 0x80 up pass, which keeps multi-byte UTF-8 sequences whole;
// the argument must be unsigned, as a negative char would fail the comparison.
bool IsXmlChar(unsigned char c) {
    return c >= 0x20 || c == '\t' || c == '\n' || c == '\r';
}
}  // namespace

bool IsXmlText(std::string_view text) {
    for (unsigned char c : text)
        if (!IsXmlChar(c)) return false;
    return true;
}

std::string CleanXmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (IsXmlChar(static_cast<unsigned char>(c))) out += c;
    return out;
}

}  // namespace engine
