/*
 * Splits text at "_" and converts each part to a number, with one shared parser behind all four
 * public functions. ForEachPart cuts the text and ParsePart judges a single part; Lenient and
 * Strict differ only in what they do with a rejected part.
 */
#include "game/shell/NumberList.h"

#include "engine/codec/CharConv.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace game {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

template <class T>
std::optional<T> ParsePart(std::string_view part) {
    part = Trim(part);
    // std::from_chars does not accept a leading "+", so it is removed here. The second sign check
    // stops "+-5" from being read as -5.
    if (!part.empty() && part.front() == '+') {
        part.remove_prefix(1);
        if (!part.empty() && (part.front() == '+' || part.front() == '-')) return std::nullopt;
    }
    if (part.empty()) return std::nullopt;
    // from_chars alone would read "inf" and "nan" as floats.
    for (char c : part)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == 'e' ||
              c == 'E'))
            return std::nullopt;
    T value{};
    std::from_chars_result read;
    if constexpr (std::is_floating_point_v<T>)
        read = engine::FromChars(part.data(), part.data() + part.size(), value);
    else
        read = std::from_chars(part.data(), part.data() + part.size(), value);
    auto [end, ec] = read;
    // The whole part must be consumed: as an integer, "12.5" stops at the dot and is rejected. A
    // value out of range, such as 3000000000 for int32_t, fails through `ec`.
    if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Calls `f` with each "_"-separated part of `text`; nothing for "".
template <class F>
void ForEachPart(std::string_view text, F&& f) {
    // Without this return, "" would yield one empty part. Other empty parts are passed on: "1__2"
    // gives "1", "" and "2".
    if (text.empty()) return;
    size_t start = 0;
    while (true) {
        size_t end = text.find('_', start);
        f(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

template <class T>
std::vector<T> Lenient(std::string_view text) {
    std::vector<T> out;
    ForEachPart(text, [&](std::string_view part) {
        // Dropping a part moves the later ones forward: "10_x_30" gives {10, 30}, so a position in
        // the result need not match the position in the text.
        if (auto v = ParsePart<T>(part)) out.push_back(*v);
    });
    return out;
}

template <class T>
std::optional<std::vector<T>> Strict(std::string_view text) {
    std::vector<T> out;
    // ForEachPart makes no call for an empty text, so that case has to be marked as failed here.
    bool ok = !text.empty();
    ForEachPart(text, [&](std::string_view part) {
        if (auto v = ParsePart<T>(part)) {
            out.push_back(*v);
        } else {
            ok = false;
        }
    });
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace

std::vector<int32_t> ParseIntList(std::string_view text) {
    return Lenient<int32_t>(text);
}
std::vector<float> ParseFloatList(std::string_view text) {
    return Lenient<float>(text);
}
std::optional<std::vector<int32_t>> ParseIntListStrict(std::string_view text) {
    return Strict<int32_t>(text);
}
std::optional<std::vector<float>> ParseFloatListStrict(std::string_view text) {
    return Strict<float>(text);
}

}  // namespace game
