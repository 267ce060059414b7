#pragma once
// A sound clip named by resource path ("Audios/win"). The audio player loads and caches the
// file itself; a clip is just the name. In a layout a clip field is its path as a string.
#include <string>
#include <string_view>

#include "engine/core/FieldTable.h"

namespace game {

struct AudioClip {
    std::string path;

    // The clip "Audios/" + `name`.
    static AudioClip Load(std::string_view name) { return {"Audios/" + std::string(name)}; }
    bool empty() const { return path.empty(); }
};

}  // namespace game

template <>
struct engine::FieldCodec<game::AudioClip> {
    static void Load(game::AudioClip& m, const nlohmann::json& j, LoadContext& ctx) {
        FieldCodec<std::string>::Load(m.path, j, ctx);
    }
    static void Copy(const game::AudioClip& src, game::AudioClip& dst, const CloneMap&) {
        dst = src;
    }
};
