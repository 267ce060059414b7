// Every shipped picture must be something nanosvg (through SDL2_image) draws as intended:
// only the elements and attributes it understands, gradients that resolve, a view box that
// gives the natural size, and a non-empty raster.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Falls back to the working directory when the variable is unset.
fs::path SourceAssets() {
    const char* src = std::getenv("P38_SOURCE_DIR");
    return fs::path(src ? src : ".") / "assets";
}

std::vector<fs::path> AllPictures() {
    std::vector<fs::path> out;
    for (const char* dir : {"Textures", "AD"}) {
        const fs::path root = SourceAssets() / dir;
        // Iterating a folder that does not exist would throw, so an absent one simply adds
        // nothing.
        if (!fs::exists(root)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file() && e.path().extension() == ".svg") out.push_back(e.path());
    }
    return out;
}

const std::set<std::string> kElements = {
    "svg",  "defs",    "g",        "path", "rect",           "circle",        "ellipse",
    "line", "polygon", "polyline", "stop", "linearGradient", "radialGradient"};
// Things nanosvg ignores or gets wrong; a picture using them would look different in game.
const std::set<std::string> kForbiddenAttributes = {"class",     "style", "filter",    "mask",
                                                    "clip-path", "href",  "xlink:href"};

// Walks the tree below node depth first and appends each finding to problems instead of stopping.
// The node passed in is not checked itself, only its descendants, and ids must already hold the
// gradient names.
void CheckNode(const pugi::xml_node& node, const std::set<std::string>& ids,
               std::vector<std::string>& problems) {
    for (const auto& child : node.children()) {
        // Text and comments are children too in pugixml, but have no element name to check.
        if (child.type() != pugi::node_element) continue;
        const std::string name = child.name();
        if (!kElements.count(name)) problems.push_back("element <" + name + ">");
        // nanosvg dashes ellipses into stray streaks across the picture.
        if (name == "ellipse" && child.attribute("stroke-dasharray"))
            problems.push_back("dashed <ellipse>");
        for (const auto& a : child.attributes()) {
            const std::string an = a.name();
            if (kForbiddenAttributes.count(an)) problems.push_back("attribute " + an);
            // Static, so the pattern is compiled once and not for each attribute. Its group
            // captures the name alone: "url(#sky)" yields "sky".
            static const std::regex url(R"(url\(#([^)]+)\))");
            std::smatch m;
            const std::string v = a.value();
            // Only gradient ids are in the set, so a reference to any other kind of element is
            // reported as unresolved.
            if (std::regex_search(v, m, url) && !ids.count(m[1].str()))
                problems.push_back("unresolved " + v);
        }
        CheckNode(child, ids, problems);
    }
}

}  // namespace

// Checks the markup alone, without drawing. A file that cannot be parsed or lacks a view box ends
// the test, while other findings let it go on to the next picture.
TEST(SvgPictures, UseOnlyWhatTheRasteriserDraws) {
    const auto pictures = AllPictures();
    // Without this, a wrong assets path would leave the loop empty and the test would pass having
    // checked nothing.
    ASSERT_FALSE(pictures.empty()) << "no pictures under " << SourceAssets();
    for (const auto& file : pictures) {
        SCOPED_TRACE(file.string());
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(file.c_str()));
        const auto root = doc.child("svg");
        ASSERT_TRUE(root);
        float x = 0, y = 0, w = 0, h = 0;
        // All four numbers must be read, separated by blanks: "0 0 64 32" gives w 64 and h 32.
        ASSERT_EQ(std::sscanf(root.attribute("viewBox").value(), "%f %f %f %f", &x, &y, &w, &h), 4);
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
        // A missing width reads as 0 and so fails here, as the view box width must be positive.
        EXPECT_FLOAT_EQ(root.attribute("width").as_float(), w);
        EXPECT_FLOAT_EQ(root.attribute("height").as_float(), h);
        std::set<std::string> ids;
        // Gathered from the whole document before the walk, so a gradient defined after the shape
        // that uses it still resolves.
        for (const auto& g : root.select_nodes("//linearGradient | //radialGradient"))
            ids.insert(g.node().attribute("id").value());
        std::vector<std::string> problems;
        CheckNode(root, ids, problems);
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

// Draws each picture through SDL2_image and compares the raster with the size the file declares,
// then counts the pixels that are not fully transparent.
TEST(SvgPictures, RasteriseToTheirNaturalSizeAndShowSomething) {
    for (const auto& file : AllPictures()) {
        SCOPED_TRACE(file.string());
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(file.c_str()));
        // Adding 0.5 before the cut rounds to the nearest pixel: 63.6 becomes 64, where a plain
        // cast would give 63.
        const int w = static_cast<int>(doc.child("svg").attribute("width").as_float() + 0.5f);
        const int h = static_cast<int>(doc.child("svg").attribute("height").as_float() + 0.5f);
        SDL_Surface* s = IMG_Load(file.c_str());
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_EQ(s->w, w);
        EXPECT_EQ(s->h, h);
        // Converted to a known layout of four bytes per pixel with alpha last, which the offset of
        // 3 in the count relies on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        ASSERT_NE(rgba, nullptr);
        // More than a fiftieth of the area must show: a 100 by 50 picture needs at least 101 such
        // pixels.
        long visible = 0;
        const auto* px = static_cast<const uint8_t*>(rgba->pixels);
        // Rows are stepped by pitch, not by width times 4, because SDL may pad the end of a row.
        for (int yy = 0; yy < rgba->h; ++yy)
            for (int xx = 0; xx < rgba->w; ++xx)
                if (px[yy * rgba->pitch + xx * 4 + 3] > 0) ++visible;
        // A picture that draws (almost) nothing means nanosvg dropped its shapes.
        EXPECT_GT(visible, static_cast<long>(w) * h / 50);
        // The conversion made a second surface, so both have to be freed.
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(s);
    }
}
