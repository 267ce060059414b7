// The album and the more-games list name pictures through the shipped configuration; every
// name it uses must have its picture, or the album shows empty slots.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Without the variable, paths start at the working directory, so the test must then run from the
// source root.
fs::path Assets() {
    const char* src = std::getenv("P38_SOURCE_DIR");
    return fs::path(src ? src : ".") / "assets";
}

bool HasPicture(const std::string& resource) {
    return fs::exists(Assets() / (resource + ".svg"));
}

}  // namespace

// Collects every missing path before judging, so one run counts them all instead of stopping at
// the first.
TEST(ConfigPictures, EveryFavoItemGroupAndMoreGameHasItsPicture) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((Assets() / "Data" / "config.xml").c_str()));
    const auto root = doc.child("XmlConfig");
    std::vector<std::string> missing;
    int items = 0;
    for (const auto& e : root.children("FavoInfo")) {
        // Counted even when the picture is missing. The total below also catches a missing root
        // element, whose empty child list would otherwise pass unnoticed.
        ++items;
        // Group "3" with Name "x" gives "Textures/FavoPanel/Group3/x"; HasPicture adds the
        // extension.
        const std::string path = std::string("Textures/FavoPanel/Group") +
                                 e.attribute("Group").value() + "/" + e.attribute("Name").value();
        if (!HasPicture(path)) missing.push_back(path);
    }
    EXPECT_EQ(items, 200);
    // Groups 0 to 19 each need a book, a card and an icon, 60 pictures in all, whether or not an
    // item names the group.
    for (int g = 0; g < 20; ++g) {
        const std::string group = "Textures/FavoPanel/Group" + std::to_string(g) + "/";
        for (const std::string& path :
             {group + "bg_book", group + "bg_card",
              "Textures/FavoPanel/GroupIcon/favoIcon_" + std::to_string(g)})
            if (!HasPicture(path)) missing.push_back(path);
    }
    for (const auto& e : root.children("MoreGameInfo")) {
        const std::string path = std::string("Textures/MoreGame/") + e.attribute("Icon").value();
        if (!HasPicture(path)) missing.push_back(path);
    }
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
}
