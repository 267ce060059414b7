/*
 * Turns a resource name into an existing file, trying the name as given before each extension in
 * the caller's order.
 */
#include "engine/render/AssetPath.h"

#include <filesystem>
#include <system_error>

namespace engine {

std::optional<std::string> ResolveAsset(const std::string& root, const std::string& path,
                                        std::initializer_list<std::string_view> extensions) {
    if (path.empty()) return std::nullopt;
    namespace fs = std::filesystem;
    const fs::path base =
        fs::path(path).is_absolute() || root.empty() ? fs::path(path) : fs::path(root) / path;
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(base, ec)) return base.string();
    for (std::string_view ext : extensions) {
        // Appended, not replaced: "a.b" with ".png" tries "a.b.png".
        fs::path candidate = base;
        candidate += std::string(ext);
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return std::nullopt;
}

}  // namespace engine
