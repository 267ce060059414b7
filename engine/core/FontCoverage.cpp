/*
 * Turns a text table of code point runs into a sorted list and answers which font piece holds a
 * character. Load hands the file's text to Parse, Shipped keeps the result for the current
 * resource root, and Piece searches it, relying on the order Parse leaves behind.
 */
#include "engine/core/FontCoverage.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Debugger.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr const char* kCoverageFile = "Fonts/coverage.txt";

// Takes one number off the front of the line, so successive calls read successive fields. No
// digits or an overflow fails; a hexadecimal "0x41" reads as 0 and leaves "x41" behind.
bool ReadNumber(std::string_view& line, unsigned long& value, int base) {
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value, base);
    if (ec != std::errc() || end == line.data()) return false;
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    return true;
}

}  // namespace

FontCoverage FontCoverage::Parse(std::string_view text) {
    FontCoverage coverage;
    while (!text.empty()) {
        const auto eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        if (line.empty() || line.front() == '#') continue;
        unsigned long first = 0, last = 0, piece = 0;
        // These limits keep the casts below lossless. Text after the third number is ignored, a
        // carriage return included.
        if (!ReadNumber(line, first, 16) || !ReadNumber(line, last, 16) ||
            !ReadNumber(line, piece, 10) || first > last || last > 0x10FFFF || piece > 100000)
            continue;
        coverage.runs_.push_back(
            {static_cast<char32_t>(first), static_cast<char32_t>(last), static_cast<int>(piece)});
    }
    std::sort(coverage.runs_.begin(), coverage.runs_.end(),
              [](const Run& a, const Run& b) { return a.first < b.first; });
    return coverage;
}

FontCoverage FontCoverage::Load(const std::string& root) {
    const std::optional<std::string> text = Resources::ReadFile(root + "/" + kCoverageFile);
    if (!text) {
        Debugger::LogError(std::string("Font coverage \"") + kCoverageFile + "\" not found under " +
                           root + ": text fields take every character");
        return {};
    }
    return Parse(*text);
}

const FontCoverage& FontCoverage::Shipped() {
    // Read again when the root changes (tests give each case a folder of its own).
    static std::optional<std::string> root;
    static FontCoverage coverage;
    if (root != Resources::Root()) {
        // Stored before loading, so a missing file is logged once per root change, not on each
        // call.
        root = Resources::Root();
        coverage = Load(*root);
    }
    return coverage;
}

std::optional<int> FontCoverage::Piece(char32_t c) const {
    // Finds the first run starting after c, then steps back one. With runs 20-7E and 3040-309F,
    // both 41 and 100 step back to the first; 41 is inside it, 100 is past 7E and has no piece.
    auto it = std::upper_bound(runs_.begin(), runs_.end(), c,
                               [](char32_t v, const Run& r) { return v < r.first; });
    if (it == runs_.begin()) return std::nullopt;
    --it;
    if (c > it->last) return std::nullopt;
    return it->piece;
}

std::string FontCoverage::PiecePath(int piece) {
    return "Fonts/more/" + std::to_string(piece) + ".otf";
}

}  // namespace engine
