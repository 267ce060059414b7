#include "engine/store/DataFolder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path ResolveDataFolder(std::string_view dataDirOption) {
    if (!dataDirOption.empty()) return std::filesystem::path(dataDirOption);
    // XDG: a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "pocket38";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "pocket38";
}

}  // namespace engine
