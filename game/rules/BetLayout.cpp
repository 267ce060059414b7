/*
 * Turns bet keys and wheel numbers into the same "mask_..." names, so that deciding a win is a
 * plain string search. CalcClickArea splits a key into tokens, lets KindOfKey choose the kind and
 * lists the numbers the bet covers; CheckNum goes the other way, from a number to the spots it
 * belongs to. CheckBetWin then looks for one mask in a bet's list. A malformed number token throws
 * BetLayoutError, while a key of no known kind just gives an empty list.
 */
#include "game/rules/BetLayout.h"

#include <algorithm>
#include <charconv>

#include "game/rules/BetKind.h"
#include "game/rules/BetLayoutError.h"
#include "game/rules/Wheel.h"

namespace game {
namespace {

// "4_1_5" gives "4", "1", "5". Even an empty key yields one (empty) token, so front() is valid on
// the result. The tokens are views into `key` and must not outlive it.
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
    // from_chars takes a minus sign but no plus, so one plus is dropped here; "+-5" keeps its plus
    // and is therefore refused.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters such as "12a"; a value beyond 32 bits arrives as
    // an error. Returning 64 bits lets callers add offsets without overflow.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw BetLayoutError("bet key \"" + std::string(key) + "\" has a token \"" +
                             std::string(tokens[index]) + "\" that is not a decimal integer");
    return value;
}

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
    auto num = [&](size_t index) { return NumberToken(tokens, index, clickName); };
    std::vector<std::string> out;
    bool ownSquare = false;

    switch (KindOfKey(clickName)) {
        case BetKind::Straight:
            AddNumber(out, num(1));
            break;
        case BetKind::Split: {
            const int64_t a = num(1), b = num(2);
            AddNumber(out, a);
            AddNumber(out, b);
            break;
        }
        // The key holds only the first number: "3_7" covers 7, 8 and 9.
        case BetKind::Street: {
            const int64_t n = num(1);
            for (int64_t i = 0; i < 3; ++i)
                AddNumber(out, n + i);
            break;
        }
        case BetKind::Trio: {
            const int64_t a = num(1), b = num(2), c = num(3);
            for (int64_t n : {a, b, c})
                AddNumber(out, n);
            break;
        }
        // Two starts, each with its right-hand neighbour in number order: "4_1_4" covers 1, 2, 4
        // and 5.
        case BetKind::Corner: {
            const int64_t a = num(1), b = num(2);
            for (int64_t n : {a, a + 1, b, b + 1})
                AddNumber(out, n);
            break;
        }
        case BetKind::TopLine: {
            // The American top line: four numbers and 00.
            const int64_t n = num(1);
            for (int64_t i = 0; i < 4; ++i)
                AddNumber(out, n + i);
            AddNumber(out, kDoubleZero);
            break;
        }
        // Each token starts a run of three: "6_1_4" covers 1 to 6.
        case BetKind::SixLine: {
            const int64_t a = num(1), b = num(2);
            for (int64_t start : {a, b})
                for (int64_t i = 0; i < 3; ++i)
                    AddNumber(out, start + i);
            break;
        }
        case BetKind::Half: {
            const int64_t n = num(1);
            for (int64_t i = 0; i < 18; ++i)
                AddNumber(out, n + i);
            ownSquare = true;
            break;
        }
        case BetKind::OddEven:
            // Starting at 2, not 0, keeps zero out of the even bet.
            for (int32_t n = tokens.front() == "even" ? 2 : 1; n <= 36; n += 2)
                AddNumber(out, n);
            ownSquare = true;
            break;
        case BetKind::RedBlack:
            if (tokens.front() == "red")
                AddTable(out, RouletteTurntableRedNums);
            else
                AddTable(out, RouletteTurntableBlackNums);
            ownSquare = true;
            break;
        case BetKind::Column: {
            const int64_t k = num(1);
            // Lines run K, K+3, ... up to 36; a K outside 1..3 is no line of the layout (and a
            // negative one would list numbers without end).
            if (k < 1 || k > 3)
                throw BetLayoutError("bet key \"" + std::string(clickName) + "\" names no row");
            for (int64_t n = k; n <= 36; n += 3)
                AddNumber(out, n);
            ownSquare = true;
            break;
        }
        // The token is the first number, not the dozen's rank: "column_13" covers 13 to 24.
        case BetKind::Dozen: {
            const int64_t d = num(1);
            for (int64_t i = 0; i < 12; ++i)
                AddNumber(out, d + i);
            ownSquare = true;
            break;
        }
        case BetKind::None:
            break;
    }

    // The outside bets also carry their own spot's mask, last in the list, so they match the spot
    // names CheckNum returns as well as the single numbers.
    if (ownSquare) out.push_back(MaskName(clickName));
    return out;
}

std::vector<std::string> CheckNum(int32_t num, const Wheel& wheel) {
    if (!wheel.IsPocket(num)) return {};
    // A zero belongs to no outside spot, so it must leave before the parity, half and colour
    // tests, which would otherwise place it in one.
    if (wheel.IsZero(num)) return {MaskName(num)};
    std::vector<std::string> out;
    out.reserve(6);
    out.push_back(MaskName(num % 2 == 1 ? "odd" : "even"));
    out.push_back(MaskName(num < 19 ? "18_1" : "18_19"));
    out.push_back(MaskName(num < 13 ? "column_1" : num < 25 ? "column_13" : "column_25"));
    // Multiples of 3 leave remainder 0 but lie in the third line: 36 gives "row_3", 35 gives
    // "row_2".
    out.push_back(MaskName("row_" + std::to_string(num % 3 == 0 ? 3 : num % 3)));
    out.push_back(MaskName(num));
    out.push_back(MaskName(IsBlackNum(num) ? "black" : "red"));
    return out;
}

// Whole names are compared, so "mask_1" does not match "mask_17".
bool CheckBetWin(const std::vector<std::string>& betNum, std::string_view winMask) {
    return std::find(betNum.begin(), betNum.end(), winMask) != betNum.end();
}

bool CheckBetWin(const std::vector<std::string>& betNum, int32_t winningNumber) {
    return CheckBetWin(betNum, MaskName(winningNumber));
}

}  // namespace game
