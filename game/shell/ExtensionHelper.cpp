/*
 * Turns separated number lists into vectors and back, and formats chip amounts as short labels.
 * Both list converters run SplitParse, which cuts the text and hands each part to ParseInt or
 * ParseFloat; these trim it and throw when it is not wholly a number, so a list comes back
 * complete or not at all. NormalChipString builds its labels on FormatGrouped, which rounds and
 * then groups the digits with GroupThousands, while ToBetString formats its own. Nothing keeps
 * state between calls.
 */
#include "game/shell/ExtensionHelper.h"

#include "engine/codec/CharConv.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace game {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() &&
           (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// A separator at either end, or two in a row, gives an empty part, which ParseInt and ParseFloat
// reject: "3,,5" split at "," throws at its second part.
template <class T, class Parse>
std::vector<T> SplitParse(std::string_view text, char separator, Parse parse) {
    std::vector<T> out;
    if (text.empty()) return out;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        std::string_view part = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        out.push_back(parse(part));
        if (end == std::string_view::npos) break;
        // After a trailing separator `start` equals text.size(), which substr accepts, so one last
        // empty part is still parsed.
        start = end + 1;
    }
    return out;
}

// Integer digits of `whole` with "," every three digits.
std::string GroupThousands(std::string digits) {
    std::string out;
    size_t lead = digits.size() % 3;
    // Six digits leave a remainder of 0; a lead of 0 would put a comma in front, ",123,456"
    // instead of "123,456".
    if (lead == 0) lead = 3;
    out.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) {
        out.push_back(',');
        out.append(digits, i, 3);
    }
    return out;
}

// `x` rounded half away from zero to `decimals` places, with thousands separators.
std::string FormatGrouped(double x, int decimals) {
    double scale = std::pow(10.0, decimals);
    double scaled = std::round(std::fabs(x) * scale);
    // Tested after rounding, so that -0.4 with no decimals gives "0" and not "-0".
    bool negative = x < 0 && scaled != 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", scaled);
    std::string digits = buf;
    // Keeps at least one digit before the point: 0.05 at two decimals scales to "5", is padded to
    // "005" and ends as "0.05".
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
    std::string out = (negative ? "-" : "") + GroupThousands(whole);
    if (decimals > 0) out += "." + digits.substr(digits.size() - static_cast<size_t>(decimals));
    return out;
}

}  // namespace

int32_t ExtensionHelper::ParseInt(std::string_view part) {
    std::string_view s = Trim(part);
    // from_chars takes a leading minus but no plus, so the plus is dropped first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range)
        throw std::out_of_range("number out of range: " + Quote(part));
    // from_chars stops at the first character it cannot use, so "12a" yields 12; comparing `ptr`
    // with the end rejects it.
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size())
        throw std::invalid_argument("not an integer: " + Quote(part));
    return value;
}

float ExtensionHelper::ParseFloat(std::string_view part) {
    std::string_view s = Trim(part);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float value = 0;
    auto [ptr, ec] = engine::FromChars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range)
        throw std::out_of_range("number out of range: " + Quote(part));
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size())
        throw std::invalid_argument("not a number: " + Quote(part));
    return value;
}

std::vector<int32_t> ExtensionHelper::ToListInt(std::string_view text, char separator) {
    return SplitParse<int32_t>(text, separator, ParseInt);
}

std::vector<float> ExtensionHelper::ToListFloat(std::string_view text, char separator) {
    return SplitParse<float>(text, separator, ParseFloat);
}

std::string ExtensionHelper::ListIntToString(const std::vector<int32_t>& values,
                                             std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += separator;
        out += std::to_string(values[i]);
    }
    return out;
}

std::string ExtensionHelper::ToBetString(int32_t n) {
    // Negative amounts end here too, so -5000 stays "-5000".
    if (n < 1000) return std::to_string(n);
    float x;
    const char* suffix;
    if (n < 1000000) {
        x = static_cast<float>(n) / 1000.0f;
        suffix = "K";
    } else if (n < 1000000000) {
        x = static_cast<float>(n) / 1000000.0f;
        suffix = "M";
    } else {
        x = static_cast<float>(n) / 1000000000.0f;
        suffix = "B";
    }
    char buf[32];
    // %.7g drops trailing zeros: 1500 gives "1.5K" and 1000000 gives "1M".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(x));
    return std::string(buf) + suffix;
}

std::string ExtensionHelper::NormalChipString(int64_t v) {
    if (v < 100000) return FormatGrouped(static_cast<double>(v), 0);
    if (v < 1000000) {
        float x = static_cast<float>(v) / 1000.0f;
        // The remainder comes from the exact integer, not from the float: 150500 gives "150.5K",
        // 150000 gives "150K".
        return FormatGrouped(x, v % 1000 != 0 ? 1 : 0) + "K";
    }
    if (v < 1000000000) {
        float x = static_cast<float>(v) / 1000000.0f;
        return FormatGrouped(x, v % 1000000 != 0 ? 2 : 0) + "M";
    }
    float x = static_cast<float>(v) / 1000000000.0f;
    return FormatGrouped(x, 3) + "B";
}

// "a12b34" gives "1234", or "12" with firstOnly; "abc" comes back as it is, so a caller cannot
// count on getting digits.
std::string ExtensionHelper::GetNumeric(std::string_view text, bool firstOnly) {
    std::string out;
    bool found = false;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] >= '0' && text[i] <= '9') {
            size_t j = i;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9')
                ++j;
            out.append(text.substr(i, j - i));
            found = true;
            if (firstOnly) break;
            i = j;
        } else {
            ++i;
        }
    }
    return found ? out : std::string(text);
}

}  // namespace game
