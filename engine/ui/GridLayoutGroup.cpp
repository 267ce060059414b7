/*
 * Lays out active children in equal cells. Arrange first settles the column and row counts, then
 * optionally resizes its own rectangle to fit them, and last places each child from the top-left
 * corner. The order matters: the flexible mode reads the current size before fitContent changes
 * it.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::Arrange() {
    std::vector<Node*> items;
    for (const auto& c : node()->children()) {
        // Inactive and destroyed children take no cell, so the later ones move up to close the
        // gap.
        if (c->activeSelf() && !c->destroyed()) items.push_back(c.get());
    }
    const int n = static_cast<int>(items.size());
    const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
    int cols = 1, rows = 1;
    // At least 1, since the count is used as a divisor below.
    const int count = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        cols = count;
        // Division rounding up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = std::max(1, (n + cols - 1) / cols);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = count;
        cols = std::max(1, (n + rows - 1) / rows);
    } else {
        const float width = node()->rect().rect().width - paddingLeft - paddingRight;
        // The last cell has no spacing after it, so one spacing is added before dividing. With
        // width 320, cells of 100 and spacing 10, 330 / 110 gives 3 columns. The small extra
        // absorbs float error when the cells fit exactly.
        cols = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / stepX)));
        // Filling downwards, the height decides the rows, and the column count is replaced by as
        // many as the items need.
        if (startAxis == GridAxis::Vertical) {
            const float height = node()->rect().rect().height - paddingTop - paddingBottom;
            rows = std::max(1, static_cast<int>(std::floor((height + spacing.y + 0.001f) / stepY)));
            cols = std::max(1, (n + rows - 1) / rows);
        } else {
            rows = std::max(1, (n + cols - 1) / cols);
        }
    }
    if (fitContent) {
        RectTransform& rt = node()->rect();
        const Vector2 want{
            paddingLeft + paddingRight + cols * cellSize.x + std::max(0, cols - 1) * spacing.x,
            paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
        // Grow from the top-left corner: keep that corner where it is.
        const Rect before = rt.rect();
        const Vector2 topLeft{before.xMin(), before.yMax()};
        rt.SetSize(want);
        const Rect after = rt.rect();
        const Vector2 shift = topLeft - Vector2{after.xMin(), after.yMax()};
        // The corner's shift is measured in this rectangle's own units, so localScale converts it
        // to the parent's before the position is corrected.
        rt.anchoredPosition += Vector2::Scale(shift, rt.localScale.xy());
    }
    for (int i = 0; i < n; ++i) {
        // Horizontal fills a row before moving down, vertical fills a column before moving right.
        // Item 5 in a 3 x 3 grid lands in column 2, row 1 horizontally, but column 1, row 2
        // vertically.
        const int col = startAxis == GridAxis::Horizontal ? i % cols : i / rows;
        const int row = startAxis == GridAxis::Horizontal ? i / cols : i % rows;
        RectTransform& c = items[static_cast<size_t>(i)]->rect();
        c.anchorMin = c.anchorMax = {0, 1};
        c.sizeDelta = cellSize;
        // Anchor at the parent's top-left; offsets go right and down.
        const float x = paddingLeft + col * stepX + c.pivot.x * cellSize.x;
        // Negative because y points up from the top anchor. The pivot term measures from the
        // cell's top edge to the child's pivot: with padding 10, height 100 and a centre pivot,
        // row 0 sits at -60.
        const float y = -(paddingTop + row * stepY + (1 - c.pivot.y) * cellSize.y);
        c.anchoredPosition = {x, y};
    }
}

void GridLayoutGroup::Fields(FieldTable& f) {
    f.Add("cellSize", &GridLayoutGroup::cellSize);
    f.Add("spacing", &GridLayoutGroup::spacing);
    f.Add("paddingLeft", &GridLayoutGroup::paddingLeft);
    f.Add("paddingRight", &GridLayoutGroup::paddingRight);
    f.Add("paddingTop", &GridLayoutGroup::paddingTop);
    f.Add("paddingBottom", &GridLayoutGroup::paddingBottom);
    f.Add("startAxis", &GridLayoutGroup::startAxis);
    f.Add("constraint", &GridLayoutGroup::constraint);
    f.Add("constraintCount", &GridLayoutGroup::constraintCount);
    f.Add("fitContent", &GridLayoutGroup::fitContent);
}

P38_REGISTER_COMPONENT(GridLayoutGroup);

}  // namespace engine
