/*
 * Turns UTF-8 text into white SDL surfaces and pixel sizes, choosing a font for each character.
 * Render, Measure and Drawn fetch the style's face through Use, give up while Waiting says its
 * file is still coming, and let FallbackRuns decide whether one font is enough; if not, RenderRuns
 * lays out and joins the parts. A path has one shared face whose size and outline are changed in
 * place, so a pointer from Use fits its request only until the next Use of that path. Reload drops
 * faces and measures when a font file arrives, and the generation count tells callers to render
 * again.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <utility>

#include "engine/codec/Utf8.h"
#include "engine/core/Debugger.h"
#include "engine/core/LateAssets.h"
#include "engine/render/AssetPath.h"

namespace engine {
namespace {

// Sizes are set per text, so every measure is kept: setting a size drops the face's glyphs.
constexpr std::size_t kMeasureCacheLimit = 4096;
// Use clamps to this and Measure clamps its key likewise, so sizes 1000 and 1500 share one cached
// measure.
constexpr int kMaxSize = 1000;

// The length test comes first because the unsigned subtraction would wrap round for a string
// shorter than the suffix. The match is case-sensitive.
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

int WrapAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

// The listener captures this, so the object must stay where it is until the destructor removes it.
// If SDL_ttf fails to start, ready_ stays false and Use returns null for every font.
FontLibrary::FontLibrary(std::string assetsRoot) : root_(std::move(assetsRoot)) {
    lateListener_ = LateAssets::AddListener([this](const std::string& path) { Reload(path); });
    ready_ = TTF_Init() == 0;
    if (!ready_) Debugger::LogError(std::string("Text cannot be drawn: ") + TTF_GetError());
}

// The listener goes first so that no Reload reaches an object being torn down. Fonts must be
// closed before TTF_Quit, which is called only to match a TTF_Init that succeeded.
FontLibrary::~FontLibrary() {
    LateAssets::RemoveListener(lateListener_);
    for (auto& [path, face] : fonts_)
        TTF_CloseFont(face.font);
    if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::Use(const std::string& path, int size, int outline) {
    if (!ready_ || path.empty() || size <= 0) return nullptr;
    size = std::min(size, kMaxSize);
    auto it = fonts_.find(path);
    if (it == fonts_.end()) {
        // A path that failed is not tried or logged again until Reload removes it from missing_.
        if (missing_.count(path)) return nullptr;
        auto file = files_.find(path);
        if (file == files_.end()) {
            const auto found = ResolveAsset(root_, path, {".ttc", ".ttf", ".otf"});
            if (!found) {
                Debugger::LogError("Font \"" + path + "\" not found under " +
                                   (root_.empty() ? "." : root_));
                missing_[path] = true;
                return nullptr;
            }
            // The resolved file outlives the face: Reload closes the face but keeps this entry, so
            // the next Use opens the same file without searching, and Waiting can look it up.
            file = files_.emplace(path, *found).first;
        }
        TTF_Font* font = EndsWith(file->second, ".ttc")
                             ? TTF_OpenFontIndex(file->second.c_str(), size, 0)
                             : TTF_OpenFont(file->second.c_str(), size);
        if (font == nullptr) {
            Debugger::LogError("Font \"" + path + "\" cannot be read: " + TTF_GetError());
            missing_[path] = true;
            return nullptr;
        }
        it = fonts_.emplace(path, Face{font, size, 0}).first;
    }
    Face& face = it->second;
    // Size and outline are set only when they differ, to keep the glyphs SDL_ttf has cached. A
    // face at 24 px asked for 24 px with outline 2 changes its outline alone. If setting the size
    // fails, face.size keeps its old value and the next call tries again.
    if (face.size != size) {
        if (TTF_SetFontSize(face.font, size) != 0) {
            Debugger::LogError("Font \"" + path + "\" cannot be set to " + std::to_string(size) +
                               " px: " + TTF_GetError());
            return nullptr;
        }
        face.size = size;
    }
    if (face.outline != outline) {
        TTF_SetFontOutline(face.font, outline);
        face.outline = outline;
    }
    return face.font;
}

// Relies on an earlier Use of the path, which fills files_; without that entry it returns false.
// Control characters are ignored, so a line break never holds a text back.
bool FontLibrary::Waiting(const std::string& path, const std::string& text, TTF_Font* font) {
    const auto file = files_.find(path);
    if (file == files_.end() || !LateAssets::Pending(file->second)) return false;
    for (const char32_t point : DecodeUtf8(text))
        if (point >= 0x20 && !TTF_GlyphIsProvided32(font, point)) return true;
    return false;
}

void FontLibrary::Reload(const std::string& arrived) {
    if (!EndsWith(arrived, ".ttc") && !EndsWith(arrived, ".ttf") && !EndsWith(arrived, ".otf"))
        return;  // not a font: what is drawn stays as it is
    // Closing a face makes the pointers Use gave out for it invalid, so none may be kept across a
    // reload.
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        const auto file = files_.find(it->first);
        if (file != files_.end() && LateAssets::SameFile(file->second, arrived)) {
            TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(missing_, [&](const auto& m) {
        return LateAssets::SameFile(root_ + "/" + m.first, arrived);
    });
    // All measures go, not only those of the arrived font: a key names the style's font, yet the
    // size may come from fallback pieces too.
    measured_.clear();
    ++generation_;
}

// The caller owns the surface and frees it.
SDL_Surface* FontLibrary::Render(const std::string& text, const TextStyle& style, int wrapWidth,
                                 bool outline) {
    if (text.empty()) return nullptr;
    // An outline is at least 1 px wide, since 0 means the plain text to Use.
    const int outlineWidth = outline ? std::max(style.outlineWidth, 1) : 0;
    TTF_Font* font = Use(style.font, style.size, outlineWidth);
    if (font == nullptr || Waiting(style.font, text, font)) return nullptr;
    if (std::vector<Run> runs; FallbackRuns(text, style, runs))
        return RenderRuns(runs, style, wrapWidth, outlineWidth);
    // FallbackRuns has set this same face to outline 0, so the width is set again; without this an
    // outline would come out as plain text.
    font = Use(style.font, style.size, outlineWidth);
    // White: the drawing backend colours it when it draws, so one texture serves every colour.
    const SDL_Color colour{255, 255, 255, 255};
    SDL_Surface* surface;
    // Wrapped rendering also breaks at '\n', which a one-line text may hold.
    if (wrapWidth > 0 || text.find('\n') != std::string::npos) {
        // The outline makes every line 2 x its width wider; wrapping it at a width wider by
        // as much keeps its line breaks where the text's own are.
        if (wrapWidth > 0) wrapWidth += 2 * outlineWidth;
        TTF_SetFontWrappedAlign(font, WrapAlign(style.align));
        // Width 0 breaks at line breaks only. A negative width is raised to 0, as the unsigned
        // cast would make it huge.
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour,
                                                 static_cast<Uint32>(std::max(wrapWidth, 0)));
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
    }
    return surface;
}

SizeF FontLibrary::Measure(const std::string& text, const TextStyle& style, int wrapWidth) {
    if (text.empty()) return {};
    const bool multiLine = wrapWidth > 0 || text.find('\n') != std::string::npos;
    // A one-line text uses -1 for its width, giving for example "Fonts/a|24|-1|Hi", so different
    // wrap widths share one entry when no wrapping happens.
    const std::string key = style.font + '|' + std::to_string(std::min(style.size, kMaxSize)) +
                            '|' + std::to_string(multiLine ? wrapWidth : -1) + '|' + text;
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    SizeF size;
    // A text drawn with more than one font is measured as it is drawn.
    std::vector<Run> runs;
    if (!multiLine && !FallbackRuns(text, style, runs)) {
        TTF_Font* font = Use(style.font, style.size, 0);
        int w = 0, h = 0;
        // Failures return without being cached, so a text whose font is still coming is measured
        // afresh each time.
        if (font == nullptr || Waiting(style.font, text, font) ||
            TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
            return {};
        size = {static_cast<float>(w), static_cast<float>(h)};
    } else {
        SDL_Surface* surface = Render(text, style, wrapWidth, false);
        if (surface == nullptr) return {};
        size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        SDL_FreeSurface(surface);
    }
    // The cache is emptied whole when full. A size taken while a fallback piece was still coming
    // is cached too, without that character, and holds until Reload clears it.
    if (measured_.size() >= kMeasureCacheLimit) measured_.clear();
    measured_.emplace(key, size);
    return size;
}

std::string FontLibrary::Drawn(const std::string& text, const TextStyle& style) {
    TTF_Font* font = Use(style.font, style.size, 0);
    if (font == nullptr || Waiting(style.font, text, font)) return {};
    std::vector<Run> runs;
    if (!FallbackRuns(text, style, runs)) return text;
    std::string drawn;
    for (const Run& run : runs)
        drawn += run.text;
    return drawn;
}

const FontCoverage& FontLibrary::Coverage() {
    // Loaded at the first character that needs a fallback, then kept.
    if (!coverage_) coverage_ = FontCoverage::Load(root_);
    return *coverage_;
}

std::string FontLibrary::PieceFor(const std::vector<char32_t>& character, int size) {
    // The piece is chosen by the first code point alone; the loop at the end checks that it also
    // draws the marks that follow.
    const std::optional<int> piece = Coverage().Piece(character.front());
    if (!piece) return {};
    const std::string path = FontCoverage::PiecePath(*piece);
    if (LateAssets::Pending(path)) return {};
    if (!files_.count(path) && !ResolveAsset(root_, path, {})) {
        LateAssets::Want(path);  // fetched (in the browser) and drawn once it lands
        return {};
    }
    TTF_Font* font = Use(path, size, 0);
    if (font == nullptr) return {};
    // A character is drawn whole by one font, so a piece holding the letter but not its mark is
    // refused.
    for (const char32_t point : character)
        if (!TTF_GlyphIsProvided32(font, point)) return {};
    return path;
}

// Expects runs to be empty. It can return true with runs still empty, when no font draws any of
// the characters; RenderRuns then returns null.
bool FontLibrary::FallbackRuns(const std::string& text, const TextStyle& style,
                               std::vector<Run>& runs) {
    TTF_Font* own = Use(style.font, style.size, 0);
    if (own == nullptr) return false;
    // The characters (a letter with its marks), and whether the style's font draws each.
    struct Character {
        std::vector<char32_t> points;
        std::string bytes;
        bool own = true;
    };
    std::vector<Character> characters;
    bool fallback = false, joined = false;
    for (std::size_t i = 0, n = 0; i < text.size(); i += n) {
        const char32_t c = DecodeUtf8At(text, i, n);
        // A code point stays with the previous character if it is a mark or follows a zero-width
        // joiner, but the first one in the text has nothing to join.
        if (!((JoinsPrevious(c) || joined) && !characters.empty())) characters.emplace_back();
        joined = c == 0x200D;
        Character& ch = characters.back();
        ch.points.push_back(c);
        ch.bytes.append(text, i, n);
        // One missing code point sends the whole character to a fallback: if the font has "e" but
        // not its combining accent, both go.
        if (c >= 0x20 && !TTF_GlyphIsProvided32(own, c)) ch.own = false;
        fallback |= !ch.own;
    }
    if (!fallback) return false;
    for (const Character& ch : characters) {
        const std::string font = ch.own ? style.font : PieceFor(ch.points, style.size);
        if (font.empty()) continue;  // left out (for now, while its piece is on its way)
        // Neighbours with the same font share a run, even across a character left out between
        // them.
        if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
        runs.back().text += ch.bytes;
    }
    return true;
}

SDL_Surface* FontLibrary::RenderRuns(const std::vector<Run>& runs, const TextStyle& style,
                                     int wrapWidth, int outline) {
    // Each character with its run, width and whether a line may break after it: a space, and
    // either side of a CJK character, as the font's own wrapping does; a line break must.
    struct Piece {
        const Run* run;
        std::string text;
        int width = 0;
        bool newline = false, breakAfter = false;
    };
    struct Metrics {
        int ascent = 0;
    };
    std::unordered_map<std::string, Metrics> metrics;
    int ascent = 0, descent = 0, lineSkip = 0;
    std::vector<Piece> pieces;
    for (const Run& run : runs) {
        // Measured without the outline, so the outline and the text inside it break into the same
        // lines.
        TTF_Font* font = Use(run.font, style.size, 0);
        if (font == nullptr) continue;
        metrics[run.font].ascent = TTF_FontAscent(font);
        ascent = std::max(ascent, TTF_FontAscent(font));
        // SDL_ttf gives the descent as a negative number, hence the sign change.
        descent = std::max(descent, -TTF_FontDescent(font));
        lineSkip = std::max(lineSkip, TTF_FontLineSkip(font));
        for (std::size_t i = 0, n = 0; i < run.text.size(); i += n) {
            const char32_t c = DecodeUtf8At(run.text, i, n);
            if (!pieces.empty() && pieces.back().run == &run &&
                (JoinsPrevious(c) || pieces.back().text.ends_with("\u200d"))) {
                pieces.back().text.append(run.text, i, n);
                continue;
            }
            // Everything from 0x2E80 up counts, so a line may also break around emoji.
            const bool cjk = c >= 0x2E80;
            if (cjk && !pieces.empty()) pieces.back().breakAfter = true;
            pieces.push_back({&run, run.text.substr(i, n), 0, c == '\n', c == ' ' || cjk});
        }
        // Walks back over this run's pieces only, while its font is still the one set above.
        for (auto p = pieces.rbegin(); p != pieces.rend() && p->run == &run; ++p) {
            int h = 0;
            if (!p->newline) TTF_SizeUTF8(font, p->text.c_str(), &p->width, &h);
        }
    }
    // Lines, greedily: a word that would run over the width starts the next line.
    std::vector<std::pair<std::size_t, std::size_t>> lines;  // [first, end) of pieces
    std::vector<int> widths;
    std::size_t lineStart = 0, wordStart = 0;
    int lineWidth = 0, wordWidth = 0;
    // Runs one step past the end so the last word is placed too. With wrapWidth 100 and words of
    // 60, 30 and 40, the first two make 90; adding 40 gives 130, so the third starts a new line.
    for (std::size_t i = 0; i <= pieces.size(); ++i) {
        const bool end = i == pieces.size();
        if (end || pieces[i].newline || (i > wordStart && pieces[i - 1].breakAfter)) {
            // A line that is still empty takes its word even when that is too wide, so no blank
            // line is made and the word runs over.
            if (wrapWidth > 0 && lineWidth > 0 && lineWidth + wordWidth > wrapWidth) {
                lines.emplace_back(lineStart, wordStart);
                widths.push_back(lineWidth);
                lineStart = wordStart;
                lineWidth = 0;
            }
            lineWidth += wordWidth;
            wordStart = i;
            wordWidth = 0;
        }
        if (end) break;
        if (pieces[i].newline) {
            // The line break itself belongs to no line; two in a row leave an empty line that
            // still takes up height.
            lines.emplace_back(lineStart, i);
            widths.push_back(lineWidth);
            lineStart = wordStart = i + 1;
            lineWidth = 0;
            continue;
        }
        wordWidth += pieces[i].width;
    }
    lines.emplace_back(lineStart, pieces.size());
    widths.push_back(lineWidth);
    const int width = *std::max_element(widths.begin(), widths.end());
    if (width <= 0) return nullptr;
    // Three lines with a skip of 30, ascent 22 and descent 6 make 2 x 30 + 28 = 88.
    const int height = static_cast<int>(lines.size() - 1) * lineSkip + ascent + descent;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width + 2 * outline, height + 2 * outline,
                                                      32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr) return nullptr;
    // White where nothing is drawn too, so that blending the runs in keeps their edges white.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    const SDL_Color colour{255, 255, 255, 255};
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // Aligned within the widest line, not wrapWidth: a centred line of 60 in a width of 100
        // starts at 20.
        int x = style.align == TextAlign::Center  ? (width - widths[l]) / 2
                : style.align == TextAlign::Right ? width - widths[l]
                                                  : 0;
        const int top = static_cast<int>(l) * lineSkip;
        for (std::size_t i = lines[l].first; i < lines[l].second;) {
            // One surface per stretch of one font on the line.
            std::string stretch;
            const Run* run = pieces[i].run;
            int advance = 0;
            for (; i < lines[l].second && pieces[i].run->font == run->font; ++i) {
                stretch += pieces[i].text;
                advance += pieces[i].width;
            }
            TTF_Font* font = Use(run->font, style.size, outline);
            if (SDL_Surface* s =
                    font ? TTF_RenderUTF8_Blended(font, stretch.c_str(), colour) : nullptr) {
                // Blended, so the transparent margin of one stretch does not erase the edge of its
                // neighbour.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
                // Fonts share a baseline: one with ascent 20 on a line with ascent 26 is drawn 6
                // lower.
                SDL_Rect at{x, top + ascent - metrics[run->font].ascent, s->w, s->h};
                SDL_BlitSurface(s, nullptr, out, &at);
                SDL_FreeSurface(s);
            }
            // Moves on by the measured width, not the surface's, which an outline makes wider.
            x += advance;
        }
    }
    return out;
}

void FontLibrary::Keep(const TextStyle& style, const std::string& sample) {
    for (const bool outline : {false, true}) {
        if (outline && !style.outline) continue;
        // The surface is thrown away; what stays is the open face, and a request for any missing
        // piece.
        if (SDL_Surface* s = Render(sample, style, 0, outline)) SDL_FreeSurface(s);
    }
}

}  // namespace engine
