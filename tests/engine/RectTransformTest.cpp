/*
 * Checks where nodes end up on the screen and how they behave when moved around in their tree. The
 * anchor cases place one child under a parent that fills the screen and compare its screen
 * rectangle with numbers worked out by hand, at several screen ratios. The conversion cases move a
 * chip from one parent to another that may be shifted, scaled or rotated, and expect its world
 * placement to stay. The last tests cover reparenting that keeps local values, sibling order,
 * lookup by path and the refusal to make a node its own descendant.
 */
#include "EngineFixture.h"

#include "engine/core/Node.h"

#include <ostream>
#include <string>

namespace {

using engine::Node;
using engine::Vector2;

struct AnchorCase {
    const char* label;
    int screenW, screenH;
    // Anchors are fractions of the parent, and pos shifts the child's pivot from the anchored
    // point. size is added to the span between the anchors: with equal anchors it is the plain
    // size, while with anchors 0 to 1 on a 1280 wide parent a size of -40 gives a width of 1240.
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    engine::Rect expectScreen;  // y up, lower left origin
};

// Names the case in test listings.
void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << c.label;
}

// A parent filling the screen; the child placed by anchors, pivot, position and size.
class AnchorTest : public EngineTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, ChildLandsWhereItsAnchorsSay) {
    const AnchorCase& c = GetParam();
    // Set before the nodes exist, so that the stretched root and the child are laid out for this
    // case's screen.
    engine::Screen::width = c.screenW;
    engine::Screen::height = c.screenH;
    Node* root = Node::Create("Root");
    // Makes the root cover the whole screen, so the child's anchor fractions can be read as
    // fractions of the screen.
    root->rect().Stretch();
    Node* child = Node::Create("child", root);
    auto& rt = child->rect();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.pos;
    rt.sizeDelta = c.size;
    // Asks for the rectangle only after the five fields are set; it depends on all of them
    // together.
    const engine::Rect r = rt.ScreenRect();
    EXPECT_NEAR(r.x, c.expectScreen.x, 1e-3) << c.label;
    EXPECT_NEAR(r.y, c.expectScreen.y, 1e-3) << c.label;
    EXPECT_NEAR(r.width, c.expectScreen.width, 1e-3) << c.label;
    EXPECT_NEAR(r.height, c.expectScreen.height, 1e-3) << c.label;
}

// The same layouts at different ratios show what follows the screen and what does not. Centred:
// 1280 / 2 - 100 / 2 = 590, but 1440 / 2 - 50 = 670. Top-left: the pivot sits at y 720 - 20 = 700
// and the box hangs 50 below it, so its lower edge is at 650. Off-centre pivot {1, 0}: the lower
// right corner lies on the centre (640, 360), so the box starts at x 640 - 100 = 540.
INSTANTIATE_TEST_SUITE_P(TwoScreenRatios, AnchorTest,
                         ::testing::Values(AnchorCase{"centre 16:9",
                                                      1280,
                                                      720,
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {0, 0},
                                                      {100, 50},
                                                      {590, 335, 100, 50}},
                                           AnchorCase{"centre 2:1",
                                                      1440,
                                                      720,
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {0, 0},
                                                      {100, 50},
                                                      {670, 335, 100, 50}},
                                           AnchorCase{"top-left corner, pivot top-left 16:9",
                                                      1280,
                                                      720,
                                                      {0, 1},
                                                      {0, 1},
                                                      {0, 1},
                                                      {10, -20},
                                                      {100, 50},
                                                      {10, 650, 100, 50}},
                                           AnchorCase{"top-right corner, pivot top-right 2:1",
                                                      1440,
                                                      720,
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {-10, -20},
                                                      {100, 50},
                                                      {1330, 650, 100, 50}},
                                           AnchorCase{"stretch with margins 16:9",
                                                      1280,
                                                      720,
                                                      {0, 0},
                                                      {1, 1},
                                                      {.5f, .5f},
                                                      {0, 0},
                                                      {-40, -20},
                                                      {20, 10, 1240, 700}},
                                           AnchorCase{"stretch with margins 4:3",
                                                      1024,
                                                      768,
                                                      {0, 0},
                                                      {1, 1},
                                                      {.5f, .5f},
                                                      {0, 0},
                                                      {-40, -20},
                                                      {20, 10, 984, 748}},
                                           AnchorCase{"bottom strip 2:1",
                                                      1440,
                                                      720,
                                                      {0, 0},
                                                      {1, 0},
                                                      {.5f, 0},
                                                      {0, 5},
                                                      {0, 80},
                                                      {0, 5, 1440, 80}},
                                           AnchorCase{"pivot off centre moves the box 16:9",
                                                      1280,
                                                      720,
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {1, 0},
                                                      {0, 0},
                                                      {100, 50},
                                                      {540, 360, 100, 50}}));

struct ConvertCase {
    const char* label;
    Vector2 parentPos;
    // The scale applies to x and y alike; the rotation is in degrees.
    float parentScale, parentRotation;
};

// Names the case in test listings.
void PrintTo(const ConvertCase& c, std::ostream* os) {
    *os << c.label;
}

// Runs the same reparenting once for each kind of new parent.
class WorldLocal : public EngineTest, public ::testing::WithParamInterface<ConvertCase> {};

// Flying chips move between parents: a world point must survive the trip through any parent.
TEST_P(WorldLocal, ReparentKeepingWorldPositionKeepsTheScreenPlace) {
    const ConvertCase& c = GetParam();
    Node* root = Node::Create("Root");
    root->rect().Stretch();
    Node* a = Node::Create("a", root);
    // With the root's centre at x 640, this parent and the chip's own offset put the chip at world
    // x 640 - 200 + 30 = 470.
    a->rect().anchoredPosition = {-200, 100};
    Node* chip = Node::Create("chip", a);
    chip->rect().anchoredPosition = {30, -40};
    Node* b = Node::Create("b", root);
    // The new parent differs from the old one in position and, depending on the case, also in
    // scale and rotation, so the chip's local values have to be worked out afresh.
    b->rect().anchoredPosition = c.parentPos;
    b->rect().localScale = {c.parentScale, c.parentScale, 1};
    b->rect().localRotation = c.parentRotation;

    // Taken before the move, since SetParent rewrites the chip's local values.
    const engine::Vector3 before = chip->rect().position();
    const engine::Vector2 centreBefore = chip->rect().ScreenCenter();
    // true keeps the world placement. In the scaled case the new parent sits at x 940 with scale
    // 2.5, so the chip's local x has to become (470 - 940) / 2.5 = -188.
    chip->SetParent(b, true);
    EXPECT_EQ(chip->parent(), b);
    EXPECT_NEAR(chip->rect().position().x, before.x, 1e-2) << c.label;
    EXPECT_NEAR(chip->rect().position().y, before.y, 1e-2) << c.label;
    // The centre is compared as well as the position, as it also depends on the size and pivot of
    // the box.
    EXPECT_NEAR(chip->rect().ScreenCenter().x, centreBefore.x, 1e-2) << c.label;
    // The chip had world scale 1 and no rotation, and must keep both. Under a parent of scale 2.5
    // its local scale therefore becomes 0.4, and under one turned by 90 degrees its local rotation
    // has to cancel that quarter turn.
    EXPECT_NEAR(chip->rect().lossyScale().x, 1.0, 1e-4) << c.label;
    EXPECT_NEAR(chip->rect().rotation(), 0.0, 1e-3) << c.label;

    // Into the parent's space and back: the two conversions must undo each other under scale and
    // rotation too.
    const engine::Vector3 local = b->rect().InverseTransformPoint(before);
    const engine::Vector3 back = b->rect().TransformPoint(local);
    EXPECT_NEAR(back.x, before.x, 1e-2);
    EXPECT_NEAR(back.y, before.y, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Parents, WorldLocal,
                         ::testing::Values(ConvertCase{"plain", {300, -50}, 1, 0},
                                           ConvertCase{"scaled", {300, -50}, 2.5f, 0},
                                           ConvertCase{"rotated", {-100, 80}, 1, 90},
                                           ConvertCase{"scaled and rotated", {10, 10}, 0.5f, -30}));

TEST_F(EngineTest, ReparentWithoutKeepingWorldPositionKeepsLocalPlacement) {
    Node* root = Node::Create("Root");
    root->rect().Stretch();
    Node* a = Node::Create("a", root);
    Node* b = Node::Create("b", root);
    b->rect().anchoredPosition = {100, 0};
    Node* chip = Node::Create("chip", a);
    chip->rect().anchoredPosition = {5, 5};
    chip->SetParent(b, false);
    // Compared exactly, because the local values are to be left alone and not converted there and
    // back.
    EXPECT_EQ(chip->rect().anchoredPosition, (Vector2{5, 5}));
    // The chip follows its new parent on the screen: it was at x 645 under `a` and is now 100
    // further right.
    EXPECT_NEAR(chip->rect().position().x, 640 + 100 + 5, 1e-3);
}

TEST_F(EngineTest, SiblingOrderAndPathsAndRefusedCycles) {
    Node* root = Node::Create("Canvas");
    Node* a = Node::Create("a", root);
    Node* b = Node::Create("b", root);
    Node* c = Node::Create("c", root);
    Node* deep = Node::Create("deep", b);
    // The order goes from a, b, c to c, a, b, which moves `a` to index 1 without touching it
    // directly.
    c->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // Now c, b, a: the others close the gap, and the last index is still 2.
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(deep->Path(), "Canvas/b/deep");
    EXPECT_EQ(engine::World::Find("Canvas/b/deep"), deep);
    // A path broken in the middle gives null, even though a node named deep exists elsewhere in
    // the tree.
    EXPECT_EQ(engine::World::Find("Canvas/x/deep"), nullptr);
    EXPECT_EQ(root->FindChild("b"), b);
    b->SetParent(deep);  // under its own child: refused
    // The refused call leaves the tree as it was. Accepting it would cut b and deep off from the
    // root and make walks up through the parents endless.
    EXPECT_EQ(b->parent(), root);
}

}  // namespace
