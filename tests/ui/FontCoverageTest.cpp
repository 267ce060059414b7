// The faces of the two text styles: Normal is a bold face and Title a heavier one, and each
// has a glyph for every character of every language file (the renderer has no glyph fallback,
// so a missing one would draw as an empty box in that language).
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

}  // namespace
