#pragma once
// Finds a resource file under the assets folder by the path the game names it with, which
// may leave the extension out ("Textures/chip_100" → "Textures/chip_100.svg" or ".png").
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file for `path` under `root`: `path` itself when it names an existing file (absolute
// paths included), else `path` + each of `extensions` in order. nullopt when none exists.
std::optional<std::string> ResolveAsset(const std::string& root, const std::string& path,
                                        std::initializer_list<std::string_view> extensions);

}  // namespace engine
