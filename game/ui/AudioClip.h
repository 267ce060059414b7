#pragma once
// A sound clip named by resource path ("Audios/win"). The audio player loads and caches the
// file itself; a clip is just the name. In a layout a clip field is its path as a string
// (AudioClipField.h reads it).
#include <string>
#include <string_view>

namespace game {

struct AudioClip {
    std::string path;

    // The clip "Audios/" + `name`.
    static AudioClip Load(std::string_view name) { return {"Audios/" + std::string(name)}; }
    bool empty() const { return path.empty(); }
};

}  // namespace game
