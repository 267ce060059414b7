// Layout and scene files (JSON node trees with components, references and included layouts):
// a bad file is refused with a logged reason and builds nothing, never a crash. The included
// layouts come from the real assets.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/LayoutLoader.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool rooted = [] {
        if (const char* assets = std::getenv("P38_ASSETS")) engine::Resources::SetRoot(assets);
        return true;
    }();
    (void)rooted;
    const auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    try {
        (void)engine::LayoutLoader::BuildLayoutJson(j, "fuzz.json");
        (void)engine::LayoutLoader::BuildSceneJson(j, "fuzz.json");
    } catch (const std::exception&) {
    }
    return 0;
}
