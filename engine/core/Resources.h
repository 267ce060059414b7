#pragma once
// Resources by path, as the game names them ("Prefabs/UI/AlertPanel", "Data/config",
// "Localization/en"), under the assets root: $P38_ASSETS, else "assets/" beside the program.
// A path may leave out its extension; the first existing file among the path itself and the
// path with .json, .txt, .xml, .bytes is taken. Paths never leave the assets root.
// Pictures ("Textures/...") and clips ("Audios/...") are passed by path to the renderer and the
// audio player, which load them themselves.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

class Resources {
  public:
    static const std::string& Root();
    static void SetRoot(std::string root);
    // $P38_ASSETS, else "assets/" beside the program.
    static std::string DefaultRoot();

    // Full file path of a resource, or nullopt when it does not exist (or would leave the root).
    static std::optional<std::string> Locate(std::string_view path,
                                             const std::vector<std::string>& extensions = {
                                                 ".json", ".txt", ".xml", ".bytes"});
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    // A whole file by its full path, in one read; nullopt when it cannot be read.
    static std::optional<std::string> ReadFile(const std::string& file);

    // Builds the layout file `path` ("Prefabs/UI/AlertPanel") as the last child of `parent`
    // (null: a new scene root) and wakes it. Null, with an error logged that names the file
    // (and the field), when the file is missing or wrong; nothing is added then.
    static Node* LoadLayout(std::string_view path, Node* parent);
};

}  // namespace engine
