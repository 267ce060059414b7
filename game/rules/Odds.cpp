/*
 * Formats computed odds rows as a fixed-width text table, one line per row under a header line;
 * the example column asks WinningPockets for the numbers of the row's first key.
 */
#include "game/rules/Odds.h"

#include <cstdio>

namespace game {
namespace {

std::string Fraction(int64_t numerator) {
    char text[64];
    // A numerator of 18 prints as "18/38 = 0.473684".
    std::snprintf(text, sizeof text, "%lld/%d = %.6f", static_cast<long long>(numerator),
                  kPocketCount, static_cast<double>(numerator) / kPocketCount);
    return text;
}

std::string PocketsText(const std::string& key) {
    std::string text;
    for (int32_t num : WinningPockets(key))
        text += (text.empty() ? "" : " ") + NumText(num);
    return text;
}

}  // namespace

std::string FormatOdds(const std::vector<OddsRow>& rows) {
    std::string out;
    char line[512];
    std::snprintf(line, sizeof line, "%-10s %5s %8s %9s  %-18s %-20s %9s  %s\n", "kind", "keys",
                  "covered", "multiple", "probability", "expected return", "edge",
                  "example: numbers");
    out += line;
    for (const OddsRow& row : rows) {
        // The edge is what a chip loses on average: one pocket at multiple 36 returns 36/38, an
        // edge of 5.2632%.
        const double edge = 1.0 - static_cast<double>(row.ReturnNumerator()) / kPocketCount;
        const std::string example =
            row.Keys.empty() ? "" : row.Keys.front() + ": " + PocketsText(row.Keys.front());
        // The temporary strings live until the call ends, so their c_str() pointers stay valid.
        // BetKindName gives a view, copied to a string because %s needs a terminating zero. Longer
        // lines would be cut to the buffer.
        std::snprintf(line, sizeof line, "%-10s %5zu %8d %9d  %-18s %-20s %8.4f%%  %s\n",
                      std::string(BetKindName(row.Kind)).c_str(), row.Keys.size(), row.Covered,
                      row.Multiple, Fraction(row.Covered).c_str(),
                      Fraction(row.ReturnNumerator()).c_str(), edge * 100.0, example.c_str());
        out += line;
    }
    return out;
}

}  // namespace game
