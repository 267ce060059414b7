/*
 * Prints the rows made by ComputeOdds as a fixed-width text table, one line per row under a header
 * that uses matching column widths. Probability and return are both shown over the wheel's pocket
 * count, and the example numbers are looked up from the row's first key.
 */
#include "game/rules/Odds.h"

#include <cstdio>

namespace game {
namespace {

std::string Fraction(int64_t numerator, int32_t pockets) {
    char text[64];
    // The cast matches %lld whatever type int64_t is on the platform.
    std::snprintf(text, sizeof text, "%lld/%d = %.6f", static_cast<long long>(numerator), pockets,
                  static_cast<double>(numerator) / pockets);
    return text;
}

std::string PocketsText(const std::string& key, const Wheel& wheel) {
    std::string text;
    for (int32_t num : wheel.WinningPockets(key))
        text += (text.empty() ? "" : " ") + NumText(num);
    return text;
}

}  // namespace

std::string FormatOdds(const std::vector<OddsRow>& rows, const Wheel& wheel) {
    const int32_t pockets = wheel.PocketCount();
    std::string out;
    char line[512];
    std::snprintf(line, sizeof line, "%-10s %5s %8s %9s  %-18s %-20s %9s  %s\n", "kind", "keys",
                  "covered", "multiple", "probability", "expected return", "edge",
                  "example: numbers");
    out += line;
    for (const OddsRow& row : rows) {
        // One covered pocket at multiple 36 on 37 pockets returns 36/37 = 0.972973, an edge of
        // 2.7027%. A return above 1 makes the edge negative.
        const double edge = 1.0 - static_cast<double>(row.ReturnNumerator()) / pockets;
        const std::string example =
            row.Keys.empty() ? "" : row.Keys.front() + ": " + PocketsText(row.Keys.front(), wheel);
        std::snprintf(line, sizeof line, "%-10s %5zu %8d %9d  %-18s %-20s %8.4f%%  %s\n",
                      std::string(BetKindName(row.Kind)).c_str(), row.Keys.size(), row.Covered,
                      row.Multiple, Fraction(row.Covered, pockets).c_str(),
                      Fraction(row.ReturnNumerator(), pockets).c_str(), edge * 100.0,
                      example.c_str());
        out += line;
    }
    return out;
}

}  // namespace game
