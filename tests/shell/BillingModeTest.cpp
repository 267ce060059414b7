/*
 * Writes a series of BillingMode resources into a temporary resource root and checks which of them
 * make CheckAmazonVisible set AmazonVisible. One manager serves all the rows, and the resource
 * root is shared by the whole process, so it is pointed at the temporary folder for the loop and
 * put back after it. If P38_ASSETS is set, the resource found there is checked too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/codec/Uuid.h"
#include "engine/core/Resources.h"
#include "game/shell/GameDataManager.h"

namespace game {
namespace {

TEST(BillingModeTest, OnlyAnAmazonStoreEntryMakesTheAmazonFlavour) {
    struct Case {
        const char* what;
        const char* text;  // null: no resource
        bool amazon;
    } cases[] = {
        {"missing", nullptr, false},
        {"Amazon", R"({"androidStore":"AmazonAppStore"})", true},
        {"Amazon among other keys", R"({"x":"1","androidStore":"AmazonAppStore"})", true},
        {"Google", R"({"androidStore":"GooglePlay"})", false},
        {"no store key", R"({"store":"AmazonAppStore"})", false},
        {"other case", R"({"androidStore":"amazonappstore"})", false},
        {"not a string", R"({"androidStore":1})", false},
        {"another value not a string", R"({"androidStore":"AmazonAppStore","v":2})", false},
        {"not JSON", "androidStore=AmazonAppStore", false},
        {"a list", R"(["AmazonAppStore"])", false},
        {"empty", "", false},
    };
    const std::string oldRoot = engine::Resources::Root();
    // The fresh UUID gives each run its own folder, so test processes running at the same time do
    // not overwrite each other's BillingMode.
    const auto root =
        std::filesystem::temp_directory_path() / ("p38-billing-" + engine::NewUuidV4());
    std::filesystem::create_directories(root);
    engine::Resources::SetRoot(root.string());
    GameDataManager manager;
    for (const Case& c : cases) {
        // Lets a row with null text run without a resource wherever it stands in the table;
        // removing a file that is not there is no error.
        std::filesystem::remove(root / "BillingMode");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the check reads it.
        if (c.text) std::ofstream(root / "BillingMode") << c.text;
        // Starts from the opposite of the expected value, so a check that leaves the flag
        // untouched fails the row.
        manager.AmazonVisible = !c.amazon;
        manager.CheckAmazonVisible();
        EXPECT_EQ(manager.AmazonVisible, c.amazon) << c.what;
    }
    engine::Resources::SetRoot(oldRoot);
    std::filesystem::remove_all(root);

    // The shipped resource is the Google Play flavour.
    if (const char* assets = std::getenv("P38_ASSETS")) {
        engine::Resources::SetRoot(assets);
        manager.AmazonVisible = true;
        manager.CheckAmazonVisible();
        EXPECT_FALSE(manager.AmazonVisible);
        engine::Resources::SetRoot(oldRoot);
    }
}

}  // namespace
}  // namespace game
