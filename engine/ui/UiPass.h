#pragma once
// The UI's per-frame passes over the tree (main loop): layout (canvases, grids, scroll
// clamping), drawing in tree order, and the pointer's hit test.
#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class Graphic;

class UiPass {
  public:
    // The process renderer (measuring text and pictures); null in tests without one.
    static inline Renderer* renderer = nullptr;

    static void Layout();
    static void Draw(Renderer& r);
    // Raycast targets under the screen point, top-most first (inactive nodes, disabled
    // graphics, masked-out parts and subtrees of non-blocking canvas groups are skipped).
    static std::vector<Graphic*> Raycast(Vector2 screen);
};

}  // namespace engine
