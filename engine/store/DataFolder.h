#pragma once
// Where the game keeps its store and log: the --data-dir option when given, else
// $XDG_DATA_HOME/pocket38, else ~/.local/share/pocket38.
#include <filesystem>
#include <string_view>

namespace engine {

std::filesystem::path ResolveDataFolder(std::string_view dataDirOption);

}  // namespace engine
