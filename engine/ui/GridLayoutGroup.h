#pragma once
// Arranges the active children of its node in a grid of equal cells, left to right and top
// to bottom from the upper left corner (startAxis Vertical: top to bottom, then left to
// right). With a fixed column (or row) count the grid wraps there; flexible wraps at the
// node's width. fitContent makes the node as large as the grid (the content of a scroll
// view), growing down (and right) from its top-left.
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutController.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class GridAxis { Horizontal, Vertical };

template <>
struct EnumNames<GridConstraint> {
    static constexpr std::string_view names[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
};
template <>
struct EnumNames<GridAxis> {
    static constexpr std::string_view names[] = {"Horizontal", "Vertical"};
};

class GridLayoutGroup : public Component, public LayoutController {
  public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 1;
    bool fitContent = false;

    // Places the children now (the layout pass does it every frame).
    void Arrange();
    void DoLayout(int phase) override {
        if (phase == 0) Arrange();
    }

    static void Fields(FieldTable& f);
};

}  // namespace engine
