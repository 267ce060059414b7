/*
 * Turns bet keys into lists of mask names and judges a bet by looking for the winning number's
 * name in its list. CalcClickArea splits a key, picks a branch by the first token and reads the
 * others as numbers; WinningPockets tests that list against each pocket. CheckNum goes the other
 * way, from a winning number to the squares that contain it. The two directions meet only through
 * equal strings, so a change to a key or to the mask prefix must be made in both. LayoutKeys
 * builds the fixed list of spots once.
 */
#include "game/rules/BetLayout.h"

#include <algorithm>
#include <charconv>

#include "game/rules/BetLayoutError.h"
#include "game/rules/Wheel.h"

namespace game {
namespace {

// The views point into `key`, so its text must outlive them. An empty key still gives one empty
// token, which is why CalcClickArea may call front() unchecked.
std::vector<std::string_view> SplitKey(std::string_view key) {
    std::vector<std::string_view> tokens;
    size_t start = 0;
    while (true) {
        const size_t end = key.find('_', start);
        tokens.push_back(key.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return tokens;
}

// Token `index` of `key` as a 32-bit decimal integer (optional sign, digits only).
int64_t NumberToken(const std::vector<std::string_view>& tokens, size_t index,
                    std::string_view key) {
    if (index >= tokens.size())
        throw BetLayoutError("bet key \"" + std::string(key) + "\" lacks a number token");
    std::string_view text = tokens[index];
    // from_chars accepts a minus but no plus, so a leading plus is removed first. "+-5" keeps its
    // plus and is therefore rejected.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping before the end means trailing characters, as in "12a"; a value beyond 32 bits comes
    // back as an error code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw BetLayoutError("bet key \"" + std::string(key) + "\" has a token \"" +
                             std::string(tokens[index]) + "\" that is not a decimal integer");
    return value;
}

// Takes 64 bits because callers add offsets to a parsed 32-bit value, and a sum such as n + 17
// could overflow in 32.
void AddNumber(std::vector<std::string>& out, int64_t num) {
    out.push_back("mask_" + std::to_string(num));
}

template <size_t N>
void AddTable(std::vector<std::string>& out, const std::array<int32_t, N>& table) {
    for (int32_t num : table)
        AddNumber(out, num);
}

}  // namespace

std::string MaskName(std::string_view name) {
    return "mask_" + std::string(name);
}

std::string MaskName(int32_t num) {
    return "mask_" + std::to_string(num);
}

std::vector<std::string> CalcClickArea(std::string_view clickName) {
    const std::vector<std::string_view> tokens = SplitKey(clickName);
    const std::string_view kind = tokens.front();
    auto num = [&](size_t index) { return NumberToken(tokens, index, clickName); };
    std::vector<std::string> out;
    // Set by the outside kinds, which have a square of their own on the table besides the numbers
    // they cover.
    bool ownSquare = false;

    if (kind == "1") {
        AddNumber(out, num(1));
    } else if (kind == "2") {
        const int64_t a = num(1), b = num(2);
        AddNumber(out, a);
        AddNumber(out, b);
    } else if (kind == "3") {
        // Two tokens give a street from its first number, "3_4" being 4, 5, 6; four tokens name
        // the three numbers of a trio outright.
        if (tokens.size() == 2) {
            const int64_t n = num(1);
            for (int64_t i = 0; i < 3; ++i)
                AddNumber(out, n + i);
        } else if (tokens.size() == 4) {
            const int64_t a = num(1), b = num(2), c = num(3);
            for (int64_t n : {a, b, c})
                AddNumber(out, n);
        }
    } else if (kind == "4") {
        // The key holds the lower number of each pair: "4_1_4" covers 1, 2, 4 and 5.
        const int64_t a = num(1), b = num(2);
        for (int64_t n : {a, a + 1, b, b + 1})
            AddNumber(out, n);
    } else if (kind == "5") {
        // "5_0" covers 0, 1, 2, 3 and the double zero, which is added separately because it does
        // not follow 3 in the numbering.
        const int64_t n = num(1);
        for (int64_t i = 0; i < 4; ++i)
            AddNumber(out, n + i);
        AddNumber(out, kDoubleZero);
    } else if (kind == "6") {
        // The key holds the first number of two streets: "6_1_4" covers 1 to 6.
        const int64_t a = num(1), b = num(2);
        for (int64_t start : {a, b})
            for (int64_t i = 0; i < 3; ++i)
                AddNumber(out, start + i);
    } else if (kind == "18") {
        // The token is the first number of the half, so "18_19" covers 19 to 36.
        const int64_t n = num(1);
        for (int64_t i = 0; i < 18; ++i)
            AddNumber(out, n + i);
        ownSquare = true;
    } else if (kind == "even" || kind == "odd") {
        for (int32_t n = kind == "even" ? 2 : 1; n <= 36; n += 2)
            AddNumber(out, n);
        ownSquare = true;
    } else if (kind == "red") {
        AddTable(out, RouletteTurntableRedNums);
        ownSquare = true;
    } else if (kind == "black") {
        AddTable(out, RouletteTurntableBlackNums);
        ownSquare = true;
    } else if (kind == "row") {
        const int64_t k = num(1);
        // Lines run K, K+3, ... up to 36; a K outside 1..3 is no line of the layout (and a
        // negative one would list numbers without end).
        if (k < 1 || k > 3)
            throw BetLayoutError("bet key \"" + std::string(clickName) + "\" names no row");
        // Twelve numbers for each valid line; K = 3 gives 3, 6, ... 36.
        for (int64_t n = k; n <= 36; n += 3)
            AddNumber(out, n);
        ownSquare = true;
    } else if (kind == "column") {
        // The token is the first number of the dozen, not its rank: "column_25" covers 25 to 36.
        const int64_t d = num(1);
        for (int64_t i = 0; i < 12; ++i)
            AddNumber(out, d + i);
        ownSquare = true;
    }

    // Added last and with the whole key, for example "mask_18_1", the same name CheckNum builds
    // for that square. It cannot pass for a number's mask, so it does not affect CheckBetWin.
    if (ownSquare) out.push_back(MaskName(clickName));
    return out;
}

std::vector<std::string> CheckNum(int32_t num) {
    if (!IsPocket(num)) return {};
    // The zeros belong to no outside bet, so only their own square flashes. Without this return, 0
    // would count as even and low.
    if (num == 0 || num == kDoubleZero) return {MaskName(num)};
    std::vector<std::string> out;
    out.reserve(6);
    out.push_back(MaskName(num % 2 == 1 ? "odd" : "even"));
    out.push_back(MaskName(num < 19 ? "18_1" : "18_19"));
    out.push_back(MaskName(num < 13 ? "column_1" : num < 25 ? "column_13" : "column_25"));
    out.push_back(MaskName("row_" + std::to_string(num % 3 == 0 ? 3 : num % 3)));
    out.push_back(MaskName(num));
    out.push_back(MaskName(IsBlackNum(num) ? "black" : "red"));
    return out;
}

bool CheckBetWin(const std::vector<std::string>& betNum, std::string_view winMask) {
    // Whole strings are compared, so "mask_1" does not match "mask_17".
    return std::find(betNum.begin(), betNum.end(), winMask) != betNum.end();
}

bool CheckBetWin(const std::vector<std::string>& betNum, int32_t winningNumber) {
    return CheckBetWin(betNum, MaskName(winningNumber));
}

std::vector<int32_t> WinningPockets(std::string_view key) {
    // The list is computed once and then searched for each pocket. Numbers in it that are not
    // pockets are never asked for and so drop out.
    const std::vector<std::string> list = CalcClickArea(key);
    std::vector<int32_t> out;
    for (int32_t num = 0; num < kPocketCount; ++num)
        if (CheckBetWin(list, num)) out.push_back(num);
    return out;
}

const std::vector<std::string>& LayoutKeys() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        auto add = [&k](std::initializer_list<int> nums, const char* kind) {
            std::string key = kind;
            for (int n : nums)
                key += "_" + std::to_string(n);
            k.push_back(std::move(key));
        };
        for (int n = 0; n < kPocketCount; ++n)
            add({n}, "1");
        // Splits beside 0 and 00 (0 borders 1 and 2, 00 borders 2 and 3), then the grid.
        add({0, 1}, "2");
        add({0, 2}, "2");
        add({0, 37}, "2");
        add({2, 37}, "2");
        add({3, 37}, "2");
        // Neighbours within a street: two splits in each of 12 streets, 24 in all. The third
        // number has no right neighbour, so 3-4 is not a split.
        for (int street = 1; street <= 34; street += 3) {
            add({street, street + 1}, "2");
            add({street + 1, street + 2}, "2");
        }
        // Neighbours in adjacent streets, 33 in all; 33-36 is the last. With the five beside the
        // zeros and the 24 above, there are 62 splits.
        for (int n = 1; n <= 33; ++n)
            add({n, n + 3}, "2");
        for (int street = 1; street <= 34; street += 3)
            add({street}, "3");
        // Trios share the prefix "3" with streets; their three numbers make four tokens, which is
        // how CalcClickArea and KindOfKey tell them apart.
        add({0, 1, 2}, "3");
        add({0, 2, 37}, "3");
        add({2, 3, 37}, "3");
        // Stops at 31 because a corner needs a following street; two corners for each of 11 pairs
        // give 22.
        for (int street = 1; street <= 31; street += 3) {
            add({street, street + 3}, "4");
            add({street + 1, street + 4}, "4");
        }
        add({0}, "5");
        for (int street = 1; street <= 31; street += 3)
            add({street, street + 3}, "6");
        for (const char* outside : {"row_1", "row_2", "row_3", "column_1", "column_13", "column_25",
                                    "18_1", "18_19", "even", "odd", "red", "black"})
            k.emplace_back(outside);
        return k;
    }();
    return keys;
}

}  // namespace game
