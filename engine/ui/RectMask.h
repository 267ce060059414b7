#pragma once
// Clips the drawing and the pointer hits of everything below this node to its rectangle
// (the viewport of a scroll view).
#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace engine {

class RectMask : public Component, public Clipper {};

}  // namespace engine
