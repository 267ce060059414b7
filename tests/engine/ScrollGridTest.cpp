/*
 * Checks the layout pass on two containers: a grid that places its children in cells and grows to
 * hold them, and a scroll view that keeps its content within range. Both tests build a small node
 * tree, set sizes and positions, run UiPass::Layout and then compare the resulting rectangles.
 * Sizes and positions written before the pass are input that the pass may correct, so results are
 * read after it.
 */
#include "EngineFixture.h"

#include "engine/core/Node.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiPass.h"

#include <ostream>
#include <string>

namespace {

using engine::Node;
using engine::Vector2;

struct GridCase {
    const char* label;
    engine::GridConstraint constraint;
    int count;
    engine::GridAxis axis;
    // The number of children created, which with the constraint decides the rows and columns.
    // probe is an index into them and must stay below this.
    int items;
    int probe;               // which child to look at
    Vector2 expectTopLeft;   // its top-left corner relative to the grid's top-left
    Vector2 expectGridSize;  // with fitContent
};

// Names the case in test listings.
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.label;
}

class GridLayout : public EngineTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayout, CellsGoRightThenDownFromTheTopLeft) {
    const GridCase& c = GetParam();
    Node* root = Node::Create("Root");
    root->rect().Stretch();
    Node* grid = Node::Create("grid", root);
    grid->rect().sizeDelta = {330, 200};  // room for 3 cells of 100 with 10 between
    auto* g = grid->AddComponent<engine::GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    g->paddingLeft = 0;
    g->constraint = c.constraint;
    g->constraintCount = c.count;
    g->startAxis = c.axis;
    g->fitContent = true;
    for (int i = 0; i < c.items; ++i)
        Node::Create("item" + std::to_string(i), grid);
    // Taken before the pass, since fitContent resizes the grid. The growth must leave the left and
    // top edges where they were, whatever point the rectangle is otherwise sized about.
    const engine::Rect before = grid->rect().ScreenRect();
    engine::UiPass::Layout();
    const engine::Rect gr = grid->rect().ScreenRect();
    EXPECT_NEAR(gr.xMin(), before.xMin(), 1e-3) << c.label << ": grows from its top-left";
    EXPECT_NEAR(gr.yMax(), before.yMax(), 1e-3) << c.label;
    EXPECT_NEAR(gr.width, c.expectGridSize.x, 1e-3) << c.label;
    EXPECT_NEAR(gr.height, c.expectGridSize.y, 1e-3) << c.label;
    const engine::Rect r = grid->GetChild(c.probe)->rect().ScreenRect();
    EXPECT_NEAR(r.xMin() - gr.xMin(), c.expectTopLeft.x, 1e-3) << c.label;
    // Screen y grows upwards, so yMax is the top edge and this difference is the distance down
    // from the grid's top.
    EXPECT_NEAR(gr.yMax() - r.yMax(), c.expectTopLeft.y, 1e-3) << c.label;
    EXPECT_NEAR(r.width, 100, 1e-3) << c.label;
}

// Columns step by 110 and rows by 55, cell plus spacing. Flexible: three cells take 3 * 100 + 2 *
// 10 = 320 of the 330 available and a fourth would need 430, so 7 items make 3 rows, 3 * 50 + 2 *
// 5 = 160 high. Child 4 is then the second in the second row, at 110, 55. Columns first: with 2
// rows, children 0 and 1 fill the first column, so child 3 ends the second column, also at 110,
// 55.
INSTANTIATE_TEST_SUITE_P(Cases, GridLayout,
                         ::testing::Values(GridCase{"flexible wraps at the width",
                                                    engine::GridConstraint::Flexible,
                                                    1,
                                                    engine::GridAxis::Horizontal,
                                                    7,
                                                    4,
                                                    {110, 55},
                                                    {320, 160}},
                                           GridCase{"two columns",
                                                    engine::GridConstraint::FixedColumnCount,
                                                    2,
                                                    engine::GridAxis::Horizontal,
                                                    5,
                                                    3,
                                                    {110, 55},
                                                    {210, 160}},
                                           GridCase{"one row",
                                                    engine::GridConstraint::FixedRowCount,
                                                    1,
                                                    engine::GridAxis::Horizontal,
                                                    4,
                                                    3,
                                                    {330, 0},
                                                    {430, 50}},
                                           GridCase{"columns first",
                                                    engine::GridConstraint::FixedRowCount,
                                                    2,
                                                    engine::GridAxis::Vertical,
                                                    5,
                                                    3,
                                                    {110, 55},
                                                    {320, 105}}));

TEST_F(EngineTest, ScrollViewContentStaysInsideTheView) {
    Node* root = Node::Create("Root");
    root->rect().Stretch();
    Node* view = Node::Create("view", root);
    view->rect().sizeDelta = {400, 300};
    Node* content = Node::Create("content", view);
    // With anchor and pivot both at the top left, anchoredPosition.y is the distance the content
    // has been scrolled: 0 shows its top and larger values show what lies further down.
    content->rect().anchorMin = content->rect().anchorMax = {0, 1};
    content->rect().pivot = {0, 1};
    content->rect().sizeDelta = {400, 900};
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content;

    struct Case {
        float setY;
        float expectY;
        float normalizedY;
    } cases[] = {{0, 0, 1}, {-50, 0, 1}, {300, 300, 0.5f}, {600, 600, 0}, {5000, 600, 0}};
    for (const Case& c : cases) {
        content->rect().anchoredPosition = {0, c.setY};
        engine::UiPass::Layout();
        EXPECT_NEAR(content->rect().anchoredPosition.y, c.expectY, 1e-3) << c.setY;
        EXPECT_NEAR(scroll->normalizedPosition().y, c.normalizedY, 1e-3) << c.setY;
    }
    // The last case left the content at its lower end. This must move it back to the top at once,
    // without another layout pass.
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(content->rect().anchoredPosition.y, 0, 1e-3);
}

}  // namespace
