#pragma once
// Components that place nodes in the layout pass (canvas sizing, grids, scroll clamping)
// implement this. Phase 0 sizes and arranges (canvases, then grids in tree order); phase 1
// reacts to the sizes (scroll views).
namespace engine {

class LayoutController {
  public:
    virtual ~LayoutController() = default;
    virtual void DoLayout(int phase) = 0;
};

// Components that clip what is below their node to its rectangle implement this.
class Clipper {
  public:
    virtual ~Clipper() = default;
    virtual bool clips() const { return true; }
};

}  // namespace engine
