#pragma once
// Reading an AudioClip field from a layout: the clip's path as a string. Included by the
// files that register AudioClip fields, so AudioClip.h itself stays light.
#include "engine/core/FieldTable.h"
#include "game/ui/AudioClip.h"

template <>
struct engine::FieldCodec<game::AudioClip> {
    static void Load(game::AudioClip& m, const nlohmann::json& j, LoadContext& ctx) {
        FieldCodec<std::string>::Load(m.path, j, ctx);
    }
    static void Copy(const game::AudioClip& src, game::AudioClip& dst, const CloneMap&) {
        dst = src;
    }
};
