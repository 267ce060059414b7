#pragma once
// The characters the game's fonts draw, read from "Fonts/coverage.txt" (made by the build from
// the font, web/font_pieces.py): runs of code points, each with the piece of the font that
// holds it. The desktop's fonts are whole; the browser has them cut to the game's own texts and
// fetches a piece (FontCoverage::PiecePath) only when a text needs one of its characters. A
// text field keeps only what this says can be drawn (KeepDrawable), in both builds.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontCoverage {
  public:
    // "LO HI PIECE" lines (hexadecimal code points, inclusive); '#' starts a comment line. A
    // malformed line is skipped.
    static FontCoverage Parse(std::string_view text);
    // The coverage under the assets folder `root`; empty, with an error logged, without one.
    static FontCoverage Load(const std::string& root);
    // The game's, from the resources' root (read on first use, and when the root changes).
    static const FontCoverage& Shipped();

    bool empty() const { return runs_.empty(); }
    bool Draws(char32_t c) const { return Piece(c).has_value(); }
    // The piece that holds `c`, or nullopt when no font draws it.
    std::optional<int> Piece(char32_t c) const;
    // The piece's font file, relative to the assets folder ("Fonts/more/3.otf").
    static std::string PiecePath(int piece);

  private:
    struct Run {
        char32_t first, last;
        int piece;
    };
    std::vector<Run> runs_;  // in order, not overlapping
};

}  // namespace engine
