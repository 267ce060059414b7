// The faces of the two text styles: Normal is a bold face and Title a heavier one, and each
// has a glyph for every character of every language file (a missing one would be drawn by
// another font, or not at all). What text fields accept is what the fonts draw, and a
// character the label's font lacks is drawn by the piece of the font that has it, never as a
// box.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/codec/Utf8.h"
#include "engine/core/DrawableText.h"
#include "engine/core/FontCoverage.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Text.h"
#include "game/ui/FontHelper.h"

namespace {

namespace fs = std::filesystem;

fs::path Assets() {
    const char* v = std::getenv("P38_ASSETS");
    return v ? fs::path(v) : fs::path("assets");
}

// The code points of a UTF-8 text; a malformed byte counts as U+FFFD.
std::set<char32_t> CodePoints(const std::string& text) {
    const auto points = engine::DecodeUtf8(text);
    return {points.begin(), points.end()};
}

// Every character of every text (of one language, when named), with the first file that uses
// it.
std::map<char32_t, std::string> LanguageCharacters(const std::string& only = "") {
    std::map<char32_t, std::string> chars;
    for (const auto& language : fs::directory_iterator(Assets() / "Localization")) {
        if (!language.is_directory()) continue;
        if (!only.empty() && language.path().filename() != only) continue;
        for (const auto& file : fs::directory_iterator(language.path())) {
            if (file.path().extension() != ".json") continue;
            std::ifstream in(file.path());
            const auto doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
            EXPECT_TRUE(doc.is_object()) << file.path();
            if (!doc.is_object()) continue;
            for (const auto& [key, value] : doc.items()) {
                if (!value.is_string()) continue;
                for (char32_t c : CodePoints(value.get<std::string>()))
                    if (c >= 0x20) chars.try_emplace(c, file.path().string() + " " + key);
            }
        }
    }
    return chars;
}

// The characters `font` has no glyph for, one line each with where it is used.
std::string Missing(TTF_Font* font, const std::map<char32_t, std::string>& chars) {
    std::string missing;
    for (const auto& [ch, where] : chars)
        if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(ch)))
            missing += "U+" + std::to_string(static_cast<uint32_t>(ch)) + " (" + where + ")\n";
    return missing;
}

class FontCoverage : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }
};

TEST_F(FontCoverage, EachStyleHasItsWeightAndDrawsEveryCharacterOfEveryLanguage) {
    const auto chars = LanguageCharacters();
    ASSERT_GT(chars.size(), 500u) << "the Chinese texts are missing";
    struct Case {
        game::TextStyle style;
        const char* face;  // the font's own style name
    } cases[] = {
        {game::TextStyle::Normal, "Bold"},
        {game::TextStyle::Title, "Black"},
    };
    for (const Case& c : cases) {
        const fs::path path = Assets() / game::FontHelper::FontPath(c.style);
        SCOPED_TRACE(path.string());
        TTF_Font* font = TTF_OpenFontIndex(path.c_str(), 16, 0);  // the face the renderer uses
        ASSERT_NE(font, nullptr) << TTF_GetError();
        const char* face = TTF_FontFaceStyleName(font);
        EXPECT_STREQ(face ? face : "", c.face);
        EXPECT_EQ(Missing(font, chars), "");
        TTF_CloseFont(font);
    }
}

TEST_F(FontCoverage, TheBrowserBuildsCutFontsDrawEveryCharacterOfEveryLanguage) {
    // The browser build ships each font cut to the characters the game uses (web/cut_fonts.py):
    // a character the cut left out would draw as an empty box only in the browser.
    const auto chars = LanguageCharacters();
    const char* build = std::getenv("P38_BUILD_DIR");
    const fs::path dir = fs::path(build ? build : "build") / "web-fonts";
    for (const char* name :
         {game::FontHelper::NormalFont, game::FontHelper::TitleFont, engine::Text::kDefaultFont}) {
        const fs::path cut = dir / fs::path(name).filename();
        SCOPED_TRACE(cut.string());
        ASSERT_TRUE(fs::is_regular_file(cut));
        EXPECT_LT(fs::file_size(cut), fs::file_size(Assets() / name) / 10) << "not cut";
        TTF_Font* font = TTF_OpenFontIndex(cut.c_str(), 16, 0);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        TTF_Font* full = TTF_OpenFontIndex((Assets() / name).c_str(), 16, 0);
        ASSERT_NE(full, nullptr) << TTF_GetError();
        EXPECT_STREQ(TTF_FontFaceStyleName(font), TTF_FontFaceStyleName(full));
        EXPECT_EQ(Missing(font, chars), "");
        TTF_CloseFont(full);
        TTF_CloseFont(font);
    }
}

TEST_F(FontCoverage, TheBrowserBuildsFirstLoadFontsDrawEveryEnglishCharacter) {
    // The browser's first load carries the fonts cut smaller still (web/cut_fonts.py, first/):
    // an English screen must not wait for the full ones.
    const auto chars = LanguageCharacters("English");
    ASSERT_GT(chars.size(), 60u);
    const char* build = std::getenv("P38_BUILD_DIR");
    const fs::path dir = fs::path(build ? build : "build") / "web-fonts" / "first";
    for (const char* name :
         {game::FontHelper::NormalFont, game::FontHelper::TitleFont, engine::Text::kDefaultFont}) {
        const fs::path cut = dir / fs::path(name).filename();
        SCOPED_TRACE(cut.string());
        ASSERT_TRUE(fs::is_regular_file(cut));
        EXPECT_LT(fs::file_size(cut),
                  fs::file_size(dir.parent_path() / fs::path(name).filename()) / 4)
            << "not cut to the first screens";
        TTF_Font* font = TTF_OpenFontIndex(cut.c_str(), 16, 0);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        EXPECT_EQ(Missing(font, chars), "");
        TTF_CloseFont(font);
    }
}

// One rule for both builds: a text keeps what the game's fonts draw, whole characters at a
// time, and says when it left something out.
TEST_F(FontCoverage, TextKeepsWhatTheFontsDraw) {
    const auto fonts = engine::FontCoverage::Load(Assets().string());
    ASSERT_FALSE(fonts.empty());
    const std::string eAcute = "e\xCC\x81";
    const std::string acute = "\xCC\x81";
    const std::string dragon = "\xE9\xBE\x98";     // 龘
    const std::string emoji = "\xF0\x9F\x98\x80";  // grinning face
    const std::string devanagari = "\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D";  // नमस्
    struct Case {
        const char* what;
        std::string text, kept;
        bool refused;
    } cases[] = {
        {"Latin", "Lucky 7!", "Lucky 7!", false},
        {"Cyrillic", "\xD0\x96\xD1\x83\xD0\xBA", "\xD0\x96\xD1\x83\xD0\xBA", false},
        {"CJK", "\xE5\xA5\xBD\xE8\xBF\x90", "\xE5\xA5\xBD\xE8\xBF\x90", false},
        {"a rare ideograph", dragon, dragon, false},
        {"a letter with a combining mark", "Caf" + eAcute, "Caf" + eAcute, false},
        {"emoji", "Red " + emoji + "!", "Red !", true},
        {"an emoji with its modifier",
         "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"
         "x",
         "x", true},
        {"Devanagari", devanagari + "7", "7", true},
        {"a lone combining mark", acute + "ab", "ab", true},
        {"a mark after a space", "a " + acute + "b", "a b", true},
        {"a malformed byte",
         "a\xFF"
         "b",
         "ab", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::DrawableText kept = engine::KeepDrawable(c.text, fonts);
        EXPECT_EQ(kept.text, c.kept);
        EXPECT_EQ(kept.refused, c.refused);
    }
    // What the coverage says is what the font that draws typed names has.
    TTF_Font* font = TTF_OpenFontIndex((Assets() / game::FontHelper::NormalFont).c_str(), 16, 0);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    std::string wrong;
    for (char32_t c = 0x20; c < 0x30000; ++c)
        if (fonts.Draws(c) != (TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0))
            wrong += "U+" + std::to_string(static_cast<uint32_t>(c)) + " ";
    EXPECT_EQ(wrong, "");
    TTF_CloseFont(font);
}

// The browser's fonts cut to the game's texts lack Cyrillic, rare ideographs and combining
// marks: the piece of the font that holds such a character draws it within the text; without
// the piece (the desktop never fetches one) the character is left out, never drawn as a box.
TEST_F(FontCoverage, ACharacterTheFontLacksIsDrawnByItsPieceOrLeftOut) {
    const char* build = std::getenv("P38_BUILD_DIR");
    const fs::path web = fs::path(build ? build : "build") / "web-fonts";
    const fs::path root = fs::path(::testing::TempDir()) / "p38-font-pieces";
    fs::remove_all(root);
    fs::create_directories(root / "Fonts" / "more");
    const std::string bold = game::FontHelper::NormalFont;
    fs::copy_file(web / "first" / fs::path(bold).filename(), root / bold);
    fs::copy_file(Assets() / "Fonts" / "coverage.txt", root / "Fonts" / "coverage.txt");
    const auto coverage = engine::FontCoverage::Load(Assets().string());
    const std::string name = "\xD0\x96\xD1\x83\xD0\xBA \xE9\xBE\x98 e\xCC\x81!";  // Жук 龘 é!
    for (const char32_t c : engine::DecodeUtf8(name)) {
        const auto piece = coverage.Piece(c);
        ASSERT_TRUE(piece.has_value());
        const fs::path from = web / "more" / (std::to_string(*piece) + ".otf");
        const fs::path to = root / engine::FontCoverage::PiecePath(*piece);
        if (!fs::exists(to)) fs::copy_file(from, to);
    }
    engine::TextStyle style;
    style.font = bold;
    style.size = 40;
    // The whole font draws it as one text: the pieces draw it as wide, with the same ink.
    engine::FontLibrary whole(Assets().string());
    engine::FontLibrary cut(root.string());
    struct Drawn {
        int w = 0, h = 0;
        long ink = 0;
    };
    const auto draw = [&](engine::FontLibrary& fonts, const std::string& text, int wrap) {
        Drawn d;
        SDL_Surface* s = fonts.Render(text, style, wrap, false);
        if (s == nullptr) return d;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        d = {s->w, s->h, 0};
        for (int y = 0; y < argb->h; ++y)
            for (int x = 0; x < argb->w; ++x)
                d.ink += static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x] >> 24;
        SDL_FreeSurface(argb);
        SDL_FreeSurface(s);
        return d;
    };
    const Drawn full = draw(whole, name, 0), pieces = draw(cut, name, 0);
    ASSERT_GT(full.ink, 0);
    EXPECT_NEAR(pieces.w, full.w, 3);
    EXPECT_NEAR(pieces.ink, full.ink, full.ink / 50);
    // Wrapped to a narrow box, it breaks onto lines as the whole font's text does.
    const Drawn fullWrapped = draw(whole, name, 120), piecesWrapped = draw(cut, name, 120);
    EXPECT_GT(piecesWrapped.h, pieces.h);
    EXPECT_NEAR(piecesWrapped.ink, fullWrapped.ink, fullWrapped.ink / 50);
    // Without its pieces, the cut font leaves those characters out: what is left is drawn.
    fs::remove_all(root / "Fonts" / "more");
    engine::FontLibrary bare(root.string());
    const Drawn left = draw(bare, name, 0), rest = draw(whole, "  !", 0);
    EXPECT_NEAR(left.ink, rest.ink, rest.ink / 10);
    // An emoji the game has no font for is left out on the desktop too (no box).
    const Drawn emoji = draw(whole, "ab\xF0\x9F\x98\x80", 0), ab = draw(whole, "ab", 0);
    EXPECT_EQ(emoji.w, ab.w);
    EXPECT_NEAR(emoji.ink, ab.ink, ab.ink / 100);
    fs::remove_all(root);
}

}  // namespace
