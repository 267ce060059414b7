// Every scene and layout the game ships must build: known components, known fields, values
// of the right kind, references that name nodes in the same file.
#include "engine/core/LayoutLoader.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(AssetLayouts, EverySceneAndLayoutBuilds) {
    const char* env = std::getenv("P38_ASSETS");
    ASSERT_NE(env, nullptr) << "P38_ASSETS names the build's assets";
    const fs::path root = env;
    engine::Resources::SetRoot(root.string());
    int checked = 0;
    for (const char* folder : {"Scenes", "Prefabs"}) {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(root / folder, ec)) {
            if (e.path().extension() != ".json") continue;
            const std::string rel = fs::relative(e.path(), root).replace_extension().string();
            try {
                if (std::string(folder) == "Scenes")
                    engine::LayoutLoader::BuildScene(rel);
                else
                    engine::LayoutLoader::BuildLayout(rel);
            } catch (const engine::LayoutError& err) {
                ADD_FAILURE() << err.what();
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 1);  // at least the demo scene
}

}  // namespace
