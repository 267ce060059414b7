#pragma once
// What a graphic needs to draw itself: the renderer, the alpha of the canvas groups above it,
// and the clip of the masks above it (screen pixels, y up). Helpers turn a node's rectangle
// into the renderer's top-left, y-down pixels.
#include "engine/core/Rect.h"
#include "engine/render/Renderer.h"

#include <optional>

namespace engine {

class RectTransform;

struct UiDrawContext {
    Renderer& renderer;
    float alpha = 1;
    std::optional<Rect> clip;

    // The node's rectangle, unrotated, as the renderer places it, with the rotation (renderer
    // degrees, clockwise) and pivot (relative to the box, y down) to turn it by.
    struct Placement {
        RectF box;
        float rotationDeg = 0;
        PointF pivot{0.5f, 0.5f};
        bool flipX = false, flipY = false;
        float scaleY = 1;  // the node's vertical world scale (text sizes follow it)
    };
    static Placement Place(const RectTransform& rt);
    // Screen (y up) to renderer (y down) rectangle.
    static RectF ToRenderer(const Rect& screen);
};

}  // namespace engine
