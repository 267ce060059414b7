#pragma once
// Fonts from the assets folder for the drawing backends (SDL_ttf needs no display): renders
// UTF-8 text to surfaces and measures it. Each font file is opened once and stays open, its
// pixel size and outline width set for each text (an open size of a CJK face holds megabytes
// of tables, and opening one costs a frame a good part of its time: a font opened per size
// would be opened again and again). A .ttc collection uses its first face. A missing font is
// logged once per path and then draws and measures as nothing. A font still on its way
// (LateAssets) in its full form draws and measures nothing for a text it has no glyphs for,
// until Reload is given its file. A character the text's font has no glyph for is drawn with
// the piece of the game's font that holds it (FontCoverage; the browser fetches a piece on
// demand and draws the text without that character until it lands); one no font draws is
// left out: never a box for a missing glyph.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/FontCoverage.h"

#include "engine/render/Renderer.h"

namespace engine {

class FontLibrary {
  public:
    explicit FontLibrary(std::string assetsRoot);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // `text` in white (colour and alpha are left to the caller), on one line or wrapped to
    // `wrapWidth` (> 0) and aligned as the style says; `outline` renders the outline instead
    // (bigger by the outline width on every side). nullptr for empty text or a missing font.
    SDL_Surface* Render(const std::string& text, const TextStyle& style, int wrapWidth,
                        bool outline);
    // Size of the text without its outline.
    SizeF Measure(const std::string& text, const TextStyle& style, int wrapWidth);
    // The characters of `text` drawn now (Renderer::DrawnText).
    std::string Drawn(const std::string& text, const TextStyle& style);
    // Opens the style's font and renders `sample` once (with its outline when it has one): for
    // a text that must not cost a frame when it first shows.
    void Keep(const TextStyle& style, const std::string& sample);
    // The font file `arrived` (relative to the assets folder) was written anew: its open sizes
    // are closed, so the next text opens the new one.
    void Reload(const std::string& arrived);
    // Counts the reloads: text rendered before a change is to be rendered again.
    uint64_t Generation() const { return generation_; }

  private:
    // The font of `path`, opened the first time, set to `size` and `outline` (null: missing).
    TTF_Font* Use(const std::string& path, int size, int outline);
    // `text` has a character `font` (opened from `path`) lacks while its full form is on its way.
    bool Waiting(const std::string& path, const std::string& text, TTF_Font* font);

    // A part of a text drawn with one font (by resource path).
    struct Run {
        std::string font;
        std::string text;
    };
    // The text's characters by the font that draws them, when the style's own font lacks a
    // glyph for one of them (else false, and `runs` is left empty).
    bool FallbackRuns(const std::string& text, const TextStyle& style, std::vector<Run>& runs);
    // The piece of the game's font that draws `character` (its code points), or empty while
    // it is on its way or when none does.
    std::string PieceFor(const std::vector<char32_t>& character, int size);
    // Runs laid out on lines (wrapped to `wrapWidth` when > 0) and drawn on one surface.
    SDL_Surface* RenderRuns(const std::vector<Run>& runs, const TextStyle& style, int wrapWidth,
                            int outline);
    const FontCoverage& Coverage();

    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
        int outline = 0;
    };
    std::string root_;
    std::optional<FontCoverage> coverage_;
    int lateListener_ = 0;
    uint64_t generation_ = 0;
    bool ready_ = false;
    std::unordered_map<std::string, Face> fonts_;         // resource path → its one open face
    std::unordered_map<std::string, std::string> files_;  // resource path → file
    std::unordered_map<std::string, bool> missing_;
    std::unordered_map<std::string, SizeF> measured_;
};

}  // namespace engine
