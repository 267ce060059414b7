/*
 * Checks that numbered placeholders are filled from a list of texts, that doubled braces become
 * single ones, and that the two entry points treat a malformed format differently.
 */
#include "engine/core/CompositeFormat.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* format;
    std::vector<std::string> args;
    // No value means the format is refused as a whole, with no partly filled text.
    std::optional<std::string> expected;
};

TEST(CompositeFormat, FormatsOrRefuses) {
    // The row with {10} shows that an index may have several digits; reading just the first would
    // give "1" and a stray 0.
    const Case cases[] = {
        {"plain", {}, "plain"},
        {"{0} chips", {"500"}, "500 chips"},
        {"{1}/{0}/{1}", {"a", "b"}, "b/a/b"},
        {"{{0}} {0}", {"x"}, "{0} x"},
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
        {"{1}", {"only"}, std::nullopt},
        {"stray } brace", {}, std::nullopt},
        {"open { brace", {}, std::nullopt},
        {"{}", {"a"}, std::nullopt},
        {"{x}", {"a"}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::TryCompositeFormat(c.format, c.args), c.expected) << c.format;
    }
}

TEST(CompositeFormat, MalformedGivesTextAsWritten) {
    // Index 2 has no argument, so the lenient version hands back the format unchanged where the
    // other gives no value.
    EXPECT_EQ(engine::CompositeFormat("Level {2}", {"1"}), "Level {2}");
}

}  // namespace
