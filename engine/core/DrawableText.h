#pragma once
// What of a text the game's fonts can draw: every character (a letter with its marks, an emoji
// with its modifiers) that a font draws whole is kept; one with a code point no font draws, and
// a mark with no letter before it to sit on, is left out. A text field keeps only this (and
// says when it left something out); a text from before this rule draws only this (no box for
// a missing glyph). An empty coverage (no coverage file) keeps everything.
#include <string>
#include <string_view>

#include "engine/core/FontCoverage.h"

namespace engine {

struct DrawableText {
    std::string text;
    bool refused = false;  // something was left out
};

DrawableText KeepDrawable(std::string_view text, const FontCoverage& fonts);

}  // namespace engine
