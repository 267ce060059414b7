/*
 * Computes round rewards from the total bet and converts room histories and favo counts to and
 * from stored text. The reward curves floor each linear piece through FloorToInt and then add that
 * piece's starting value. The parsers cut text with Split and read each part with ParseInt32, so
 * one bad number costs a warning rather than the whole item.
 */
#include "game/rules/LedgerFormulas.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "game/rules/Wheel.h"

namespace game {
namespace {

// Clamps before the cast, because converting an out-of-range floating value to int is undefined.
// The comparison is made in double, which holds both 32-bit ends exactly, while float would round
// the maximum up.
int32_t FloorToInt(float value) {
    const double floored = std::floor(static_cast<double>(value));
    if (floored >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (floored <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(floored);
}

// Keeps empty parts, so positions survive: "3__1" gives "3", "" and "1", and empty text gives one
// empty part. The views point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

int32_t CalcExp(int32_t betCount) {
    const auto bet = static_cast<float>(betCount);
    if (betCount < 1000) {
        const int32_t exp = FloorToInt(bet * 0.01f);
        return exp < 1 ? 1 : exp;
    }
    // A bet of 5200 gives (5.2 - 1) * 2 = 8.4, floored to 8, plus 10 = 18.
    if (betCount <= 20000) return FloorToInt((0.001f * bet - 1.0f) * 2.0f) + 10;
    return FloorToInt((0.0001f * bet - 2.0f) * 4.0f) + 48;
}

int32_t CalcEnergy(int64_t betCount) {
    const auto bet = static_cast<float>(betCount);
    // Held in 64 bits because FloorToInt may already return the 32-bit maximum, and adding a
    // piece's offset to that would overflow before the final clamp.
    int64_t energy;
    if (betCount <= 1000) {
        energy = FloorToInt(bet / 200.0f);
        return energy < 1 ? 1 : static_cast<int32_t>(energy);
    }
    // For example, 2600 gives 2 * (2.6 - 1) = 3.2, floored to 3, plus 5 = 8.
    if (betCount <= 10000)
        energy = 5 + int64_t{FloorToInt(2.0f * (bet / 1000.0f - 1.0f))};
    else if (betCount <= 100000)
        energy = 23 + int64_t{FloorToInt(4.0f * (bet / 10000.0f - 1.0f))};
    else if (betCount <= 1000000)
        energy = 59 + int64_t{FloorToInt(6.0f * (bet / 100000.0f - 1.0f))};
    else
        energy = 113 + int64_t{FloorToInt(8.0f * (bet / 1000000.0f - 1.0f))};
    return energy > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                        : static_cast<int32_t>(energy);
}

std::optional<int32_t> ParseInt32(std::string_view text) {
    // std::from_chars accepts no leading plus, so one is stripped here. "+-5" keeps its plus and
    // is therefore still refused.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters such as "12a", and the error code covers values
    // beyond 32 bits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string HistoryText(const RoomHistory& history) {
    std::string text = std::to_string(history.Room) + "|";
    for (size_t i = 0; i < history.Numbers.size(); ++i) {
        if (i > 0) text += '_';
        text += std::to_string(history.Numbers[i]);
    }
    return text;
}

std::optional<RoomHistory> ParseHistoryText(std::string_view text, const Wheel& wheel,
                                            std::vector<std::string>& warnings) {
    const std::vector<std::string_view> parts = Split(text, '|');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int32_t> room = ParseInt32(parts[0]);
    if (!room) {
        warnings.push_back("history \"" + std::string(text) + "\" names no room; skipped");
        return std::nullopt;
    }
    RoomHistory history{*room, {}};
    // Without this return, Split would yield one empty part and a room with no numbers would raise
    // a false warning.
    if (parts[1].empty()) return history;
    for (std::string_view part : Split(parts[1], '_')) {
        const std::optional<int32_t> num = ParseInt32(part);
        if (!num || !wheel.IsPocket(*num)) {
            warnings.push_back("history of room " + std::to_string(*room) + " holds \"" +
                               std::string(part) + "\", not a pocket; dropped");
            continue;
        }
        history.Numbers.push_back(*num);
    }
    return history;
}

std::string JoinCounts(const std::vector<int32_t>& counts) {
    std::string text;
    for (size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) text += '_';
        text += std::to_string(counts[i]);
    }
    return text;
}

std::vector<int32_t> ParseCounts(std::string_view text, std::vector<std::string>& warnings) {
    std::vector<int32_t> counts;
    for (std::string_view part : Split(text, '_')) {
        const std::optional<int32_t> count = ParseInt32(part);
        // Every part pushes exactly one count, so counts.size() is the position of the part being
        // read.
        if (!count)
            warnings.push_back("favo count " + std::to_string(counts.size()) + " is \"" +
                               std::string(part) + "\", not an integer; read as 0");
        counts.push_back(count.value_or(0));
    }
    return counts;
}

}  // namespace game
