#pragma once
// One call of a frame as the UI made it (the frame's clear colour, a picture, a rectangle, a
// text or a clip), kept by the SDL backends to tell an unchanged start of the frame from last
// frame's.
#include <optional>
#include <variant>

#include "engine/render/Renderer.h"

namespace engine {

struct ClearDraw {
    Color color;
    bool operator==(const ClearDraw&) const = default;
};

struct RectDraw {
    RectF rect;
    Color color;
    bool operator==(const RectDraw&) const = default;
};

struct ClipDraw {
    std::optional<RectF> rect;  // nullopt: no clip
    bool operator==(const ClipDraw&) const = default;
};

using DrawCall = std::variant<ClearDraw, ImageDraw, RectDraw, TextDraw, ClipDraw>;

}  // namespace engine
