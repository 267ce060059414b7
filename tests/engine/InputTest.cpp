/*
 * Drives pointer input through whole application frames and checks which node receives it. A test
 * builds boxes on a canvas, queues pointer events in screen pixels with y pointing up, and runs
 * Step; the event system then turns them into presses, drags and clicks. The cases cover the drag
 * threshold, scrolling, groups and masks that block or hide, canvas order, collider raycasts,
 * canvas scaling, buttons and toggles. Input and EventSystem keep static state, so the fixture
 * resets both around each test.
 */
#include "EngineFixture.h"

#include "engine/app/App.h"
#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

#include <ostream>
#include <string>

namespace {

using engine::Node;
using engine::Vector2;

// Counts the pointer events it receives.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
  public:
    // Separate counters, so a test can tell a click that followed a drag from one without.
    int downs = 0, clicks = 0, begins = 0, drags = 0, ends = 0;
    void OnPointerDown(engine::PointerEventData&) override { ++downs; }
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
    void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
    void OnDrag(engine::PointerEventData&) override { ++drags; }
    void OnEndDrag(engine::PointerEventData&) override { ++ends; }
};

class InputTest : public EngineTest {
  protected:
    void SetUp() override {
        // Must come first: it clears the world, which would take the canvas away if that were
        // already made.
        EngineTest::SetUp();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        // Set after the reset and fixed at 10 pixels; the distances in the drag tests are chosen
        // around this number.
        engine::EventSystem::pixelDragThreshold = 10;
        canvas_ = Node::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::Input::Reset();
        // Reset while the nodes still exist, since the event system keeps the selected node; the
        // base TearDown then clears the world.
        engine::EventSystem::Reset();
        EngineTest::TearDown();
    }
    // Queued events take effect during this frame, so a test queues first and steps after.
    void Step() {
        clock_->Advance(1.0 / 30);
        engine::App::RunFrame(false);
    }
    // A box of `size` centred at canvas position `pos` with an Image (raycast target).
    Node* Box(const char* name, Vector2 pos, Vector2 size, Node* parent = nullptr) {
        // Without a parent the box goes on the canvas. Position {0, 0} is then the middle of the
        // 1280x720 screen, pixel (640, 360), where most tests tap.
        Node* n = Node::Create(name, parent ? parent : canvas_);
        n->rect().anchoredPosition = pos;
        n->rect().sizeDelta = size;
        n->AddComponent<engine::Image>();
        return n;
    }
    // The world owns this node, so the fixture never deletes it itself.
    Node* canvas_ = nullptr;
};

// One press, move and release, with what should come of it. A drag and a click can both be
// expected from the same gesture.
struct DragCase {
    const char* label;
    float moveBy;  // pixels to the right of the press
    bool dragStarts;
    bool clicks;  // released over the same object
};

// Names the case in test listings.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.label;
}

class DragThreshold : public InputTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThreshold, ADragBeginsOnlyPastTheThreshold) {
    const DragCase& c = GetParam();
    // Covers x from 540 to 740. A release 10 pixels to the right, at 650, is still on the box,
    // while one 150 to the right, at 790, is off it.
    Node* box = Box("box", {0, 0}, {200, 200});
    auto* rec = box->AddComponent<Recorder>();
    const Vector2 centre{640, 360};
    // Press, move and release get a frame each, so the drag has a frame in which to begin before
    // the pointer goes up.
    engine::Input::QueuePointerDown(centre);
    Step();
    engine::Input::QueuePointerMove(centre + Vector2{c.moveBy, 0});
    Step();
    engine::Input::QueuePointerUp(centre + Vector2{c.moveBy, 0});
    Step();
    EXPECT_EQ(rec->downs, 1) << c.label;
    EXPECT_EQ(rec->begins, c.dragStarts ? 1 : 0) << c.label;
    // A drag that began must end exactly once, and one that never began must not report an end.
    EXPECT_EQ(rec->ends, c.dragStarts ? 1 : 0) << c.label;
    // Dragging alone does not cancel the click: at 10 pixels the box gets both, since it handles
    // the drag itself and the release is still over it.
    EXPECT_EQ(rec->clicks, c.clicks ? 1 : 0) << c.label;
}

// The threshold counts as reached at exactly 10 pixels; 9.5 is still a click without a drag.
INSTANTIATE_TEST_SUITE_P(Distances, DragThreshold,
                         ::testing::Values(DragCase{"still", 0, false, true},
                                           DragCase{"just under", 9.5f, false, true},
                                           DragCase{"at the threshold", 10, true, true},
                                           DragCase{"far, off the object", 150, true, false}));

TEST_F(InputTest, DraggingAScrollViewCancelsTheClickOfTheButtonInIt) {
    Node* view = Box("view", {0, 0}, {400, 300});
    view->AddComponent<engine::RectMask>();
    Node* content = Node::Create("content", view);
    // At 900 high in a view of 300, the content has room to scroll.
    content->rect().sizeDelta = {400, 900};
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    Node* btnNode = Box("btn", {0, 0}, {100, 60}, content);
    auto* btn = btnNode->AddComponent<engine::Button>();
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    const Vector2 c = btnNode->rect().ScreenCenter();
    engine::Input::QueuePointerDown(c);
    Step();
    // Selection happens on the press, before it is known whether this will be a click or a drag.
    EXPECT_EQ(engine::EventSystem::currentSelectedGameObject(), btnNode);
    // The pointer rises by 8, 16 and 24 pixels: the first move is under the threshold of 10, the
    // second crosses it, and the third drags on.
    for (int i = 1; i <= 3; ++i) {
        engine::Input::QueuePointerMove(c + Vector2{0, 8.f * i});
        Step();
    }
    engine::Input::QueuePointerUp(c + Vector2{0, 24});
    Step();
    // The drag belongs to the ScrollRect above the button, not to the button, so the click is
    // dropped. In the threshold test the pressed box handled its own drag and kept its click.
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content->rect().anchoredPosition.y, 0);  // the content moved up with the pointer

    // A plain tap still clicks.
    const Vector2 c2 = btnNode->rect().ScreenCenter();
    // The centre was read again because scrolling has moved the button.
    engine::Input::QueuePointerDown(c2);
    engine::Input::QueuePointerUp(c2);  // same frame: seen as pressed for one frame
    Step();
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    Step();
    // The release was held back to the second frame, and the click comes with it.
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, BlockingGroupsMasksAndInactiveNodesAreNotHit) {
    // Both boxes cover the tap point. The one created later is drawn on top and should win as long
    // as nothing takes it out.
    Node* under = Box("under", {0, 0}, {300, 300});
    auto* underRec = under->AddComponent<Recorder>();
    Node* over = Box("over", {0, 0}, {300, 300});
    auto* overRec = over->AddComponent<Recorder>();
    auto* group = over->AddComponent<engine::CanvasGroup>();
    // Two frames are needed: a press and release queued together are handed out one frame apart.
    auto tap = [&] {
        engine::Input::QueuePointerDown({640, 360});
        engine::Input::QueuePointerUp({640, 360});
        Step();
        Step();
    };
    tap();
    EXPECT_EQ(overRec->clicks, 1);
    EXPECT_EQ(underRec->clicks, 0);
    // The group no longer catches the pointer, so the tap reaches the box beneath though the upper
    // one is still shown.
    group->blocksRaycasts = false;
    tap();
    EXPECT_EQ(overRec->clicks, 1);
    EXPECT_EQ(underRec->clicks, 1);
    // Restored so that the next tap passes through because the node is inactive and for no other
    // reason.
    group->blocksRaycasts = true;
    over->SetActive(false);
    tap();
    EXPECT_EQ(underRec->clicks, 2);
    // A masked parent elsewhere hides the part of its child that lies outside it.
    Node* mask = Box("mask", {-400, 0}, {100, 100});
    // The mask covers x from 190 to 290. Its child is centred 400 to the right, at 640, and covers
    // 490 to 790, so the tap lands on the child but outside the mask.
    mask->AddComponent<engine::RectMask>();
    Node* wide =
        Box("wide", {400, 0}, {300, 300}, mask);  // reaches the centre only outside the mask
    auto* wideRec = wide->AddComponent<Recorder>();
    tap();
    EXPECT_EQ(wideRec->clicks, 0);
    // The clipped child does not swallow the tap either; it goes on to the box below.
    EXPECT_EQ(underRec->clicks, 3);
}

TEST_F(InputTest, ARootCanvasOfHigherSortingOrderTakesThePointerFirstWhateverTheRootOrder) {
    // A kept service's canvas made before the scene's, as a scene load leaves them.
    Node* kept = Node::Create("Kept");
    auto* keptCanvas = kept->AddComponent<engine::Canvas>();
    Node* later = Node::Create("Later");
    later->AddComponent<engine::Canvas>();
    // Puts a 300x300 box with a Recorder in the middle of the given root, so the boxes of both
    // roots lie under the same point.
    auto tapAt = [&](Node* root) {
        auto* rec = Box("hit", {0, 0}, {300, 300}, root)->AddComponent<Recorder>();
        return rec;
    };
    Recorder* keptRec = tapAt(kept);
    Recorder* laterRec = tapAt(later);
    auto tap = [&] {
        engine::Input::QueuePointerDown({640, 360});
        engine::Input::QueuePointerUp({640, 360});
        Step();
        Step();
    };
    tap();  // equal orders: the later root is on top
    EXPECT_EQ(laterRec->clicks, 1);
    EXPECT_EQ(keptRec->clicks, 0);
    // Raises the earlier root above the later one, so the sorting order is seen to outrank
    // creation order.
    keptCanvas->sortingOrder = 10;
    tap();
    EXPECT_EQ(keptRec->clicks, 1);
    EXPECT_EQ(laterRec->clicks, 1);
    std::vector<Node*> roots = {kept, later, canvas_};
    // Sorts from back to front, the topmost root last. Roots of equal order keep their places in
    // the list: later stays ahead of canvas_, and kept moves to the end.
    engine::Canvas::SortRoots(roots);
    EXPECT_EQ(roots, (std::vector<Node*>{later, canvas_, kept}));
}

TEST_F(InputTest, OffScreenPointerPositionsChangeNothing) {
    Node* box = Box("box", {0, 0}, {200, 200});
    auto* rec = box->AddComponent<Recorder>();
    // One position is left of the screen and the other above its 720 pixels; neither counts as a
    // press.
    engine::Input::QueuePointerDown({-5, 360});
    engine::Input::QueuePointerDown({640, 900});
    Step();
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    engine::Input::QueuePointerDown({640, 360});
    Step();
    // Ignored as a whole: the pointer keeps its old position, and a move of 1640 pixels starts no
    // drag.
    engine::Input::QueuePointerMove({640, 2000});
    Step();
    EXPECT_EQ(engine::Input::mousePosition().y, 360);
    EXPECT_EQ(rec->begins, 0);
    engine::Input::QueuePointerUp({640, 2000});  // released off screen: at the last place
    Step();
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    // The release counts at (640, 360), the last position on screen, which is still over the box,
    // so the press ends as a click.
    EXPECT_EQ(rec->clicks, 1);
}

TEST_F(InputTest, RaycastsHitTheTopMostColliderFirst) {
    Node* table = Node::Create("table", canvas_);
    table->rect().sizeDelta = {1000, 600};
    Node* spot = Node::Create("red", table);
    // Sits in the middle of the table and covers x from 540 to 740 and y from 310 to 410. The
    // table has no collider and never shows up in the hits.
    spot->rect().sizeDelta = {200, 100};
    spot->AddComponent<engine::BoxCollider>();
    Node* chip = Node::Create("1chip", canvas_);  // drawn after the table: on top
    chip->rect().sizeDelta = {60, 60};
    chip->AddComponent<engine::BoxCollider>();
    Node* hidden = Node::Create("hidden", canvas_);
    hidden->AddComponent<engine::BoxCollider>();
    // An inactive node's collider must stay out of all the results below.
    hidden->SetActive(false);
    Node* turned = Node::Create("turned", table);
    turned->rect().anchoredPosition = {300, 0};
    turned->rect().sizeDelta = {200, 20};
    // Centred at (940, 360), it now covers x from 930 to 950 and y from 260 to 460. So (940, 440)
    // hits it, while (990, 360), which the unturned box would cover, does not.
    turned->rect().localRotation = 90;  // now 20 wide, 200 tall
    turned->AddComponent<engine::BoxCollider>();

    struct Case {
        Vector2 point;
        // Names from the topmost down; the comparison checks the order too.
        std::vector<std::string> hits;
    } cases[] = {
        {{640, 360}, {"1chip", "red"}}, {{720, 360}, {"red"}}, {{640, 500}, {}},
        {{940, 440}, {"turned"}},       {{990, 360}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const auto& h : engine::Physics::RaycastAll(c.point))
            names.push_back(h.node->name());
        EXPECT_EQ(names, c.hits) << c.point.x << "," << c.point.y;
    }
    // Only the collider is switched off and the chip stays active, so the ray must go on to the
    // spot under it.
    chip->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(Vector2{640, 360}, &hit));
    EXPECT_EQ(hit.node, spot);
}

// A screen size and the canvas scale it should give, measured against a 1280x720 layout.
struct CanvasCase {
    int w, h;
    float scale;
    Vector2 topRightCorner;  // screen position of a 100x50 button anchored at the top right
};

// Names the case in test listings.
void PrintTo(const CanvasCase& c, std::ostream* os) {
    *os << std::to_string(c.w) + "x" + std::to_string(c.h);
}

class CanvasScaling : public InputTest, public ::testing::WithParamInterface<CanvasCase> {};

TEST_P(CanvasScaling, TheReferenceLayoutScalesByTheSmallerRatio) {
    const CanvasCase& c = GetParam();
    // The fixture has already set 1280x720, so the size is changed here and a frame is run for the
    // canvas to take it up.
    engine::Screen::width = c.w;
    engine::Screen::height = c.h;
    Step();
    auto* canvas = canvas_->GetComponent<engine::Canvas>();
    // The smaller of the two ratios wins: 2400x1080 gives 1.875 and 1.5, so 1.5; 1024x768 gives
    // 0.8 and about 1.07, so 0.8.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    Node* btn = Node::Create("btn", canvas_);
    // With anchors and pivot all at the top right, the button's corner lies on the screen's corner
    // at any scale.
    btn->rect().anchorMin = btn->rect().anchorMax = {1, 1};
    btn->rect().pivot = {1, 1};
    btn->rect().sizeDelta = {100, 50};
    const engine::Rect r = btn->rect().ScreenRect();
    EXPECT_NEAR(r.xMax(), c.topRightCorner.x, 1e-3);
    EXPECT_NEAR(r.yMax(), c.topRightCorner.y, 1e-3);
    // Sizes are in layout units: 100 units become 150 pixels at a scale of 1.5.
    EXPECT_NEAR(r.width, 100 * c.scale, 1e-3);
    // The canvas centre is the screen centre.
    EXPECT_NEAR(canvas_->rect().position().x, c.w / 2.0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaling,
                         ::testing::Values(CanvasCase{1280, 720, 1, {1280, 720}},
                                           CanvasCase{1920, 1080, 1.5f, {1920, 1080}},
                                           CanvasCase{2400, 1080, 1.5f, {2400, 1080}},
                                           CanvasCase{1024, 768, 0.8f, {1024, 768}}));

}  // namespace

namespace {

TEST_F(InputTest, ButtonsClickOnlyWhenInteractableAndAThrowingListenerDoesNotStopTheRest) {
    Node* btnNode = Box("btn", {0, 0}, {200, 80});
    auto* btn = btnNode->AddComponent<engine::Button>();
    auto* img = btnNode->GetComponent<engine::Image>();
    int clicks = 0;
    // Registered before the counting listener, so the count rises only if the remaining listeners
    // run after the exception.
    btn->onClick.AddListener([] { throw std::runtime_error("listener broke"); });
    btn->onClick.AddListener([&] { ++clicks; });
    // Placed on the canvas, an ancestor of the button, to show that a group's setting reaches the
    // controls below it.
    auto* group = canvas_->AddComponent<engine::CanvasGroup>();
    auto tap = [&] {
        engine::Input::QueuePointerDown({640, 360});
        Step();
        // Read between press and release, because the release puts the normal tint back.
        const engine::Color pressedTint = img->stateTint;
        engine::Input::QueuePointerUp({640, 360});
        Step();
        return pressedTint;
    };
    struct Case {
        const char* label;
        bool interactable, groupInteractable;
        // A running total over the rows, not the clicks of one row: 1, 1, 1, then 2.
        int clicksAfter;
        engine::Color tintWhilePressed;
    } cases[] = {
        {"usable", true, true, 1, btn->pressedColor},
        {"not interactable", false, true, 1, btn->disabledColor},
        {"inside a non-interactable group", true, false, 1, btn->disabledColor},
        {"usable again", true, true, 2, btn->pressedColor},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        // Both switches are set for each row, so no row depends on what the one before left
        // behind.
        btn->SetInteractable(c.interactable);
        group->interactable = c.groupInteractable;
        const engine::Color tint = tap();
        EXPECT_EQ(clicks, c.clicksAfter) << c.label;
        EXPECT_EQ(tint.r, c.tintWhilePressed.r) << c.label;
        EXPECT_EQ(tint.a, c.tintWhilePressed.a) << c.label;
    }
    // The exception is caught and logged with the button's path, so the broken listener can be
    // traced.
    EXPECT_TRUE(log.ContainsError("Button on 'Canvas/btn'"));
    EXPECT_TRUE(log.ContainsError("listener broke"));
    EXPECT_EQ(img->stateTint.r, btn->normalColor.r);  // released: back to normal
}

}  // namespace

namespace {

// Receives a toggle's value through a layout call.
class Switchboard : public engine::Component {
  public:
    // One entry per call, in order, so unwanted calls show up as well as missing ones.
    std::vector<bool> seen;
    void OnMusic(bool on) { seen.push_back(on); }
    // Lists the method under a name, which is how the text in a layout file can find it.
    static void Fields(engine::FieldTable& f) { f.Method("OnMusic", &Switchboard::OnMusic); }
};
// Makes the type available to layouts by name; the JSON below relies on it to create the
// component.
P38_REGISTER_COMPONENT(Switchboard);

TEST_F(InputTest, AToggleFlipsShowsItsMarkAndPassesItsValueToLayoutCalls) {
    // In ".:OnMusic" the part before the colon is a node path and the part after it a method. The
    // dot is the layout's root, where the Switchboard sits; "music/check" is a path from that root
    // too.
    WriteAsset("Prefabs/UI/Settings.json", R"({"name": "Settings", "anchor": "stretch",
      "components": [{"type": "Switchboard"}],
      "children": [{"name": "music", "size": [120, 60],
                    "components": [{"type": "Image"},
                                   {"type": "Toggle", "isOn": true, "graphic": "music/check",
                                    "onValueChanged": ".:OnMusic"}],
                    "children": [{"name": "check", "size": [40, 40]}]}]})");
    Node* panel = engine::Resources::LoadLayout("Prefabs/UI/Settings", canvas_);
    ASSERT_NE(panel, nullptr);
    auto* toggle = panel->Find("music")->GetComponent<engine::Toggle>();
    Node* check = panel->Find("music/check");
    // The mark is shown from the start because the layout sets isOn to true.
    EXPECT_TRUE(check->activeSelf());
    auto tap = [&] {
        engine::Input::QueuePointerDown({640, 360});
        engine::Input::QueuePointerUp({640, 360});
        Step();
        Step();
    };
    tap();
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(check->activeSelf());
    tap();
    EXPECT_TRUE(toggle->isOn);
    toggle->SetIsOn(true);  // no change: no call
    // Changes the value without telling listeners, so the list below stays as it was.
    toggle->SetIsOn(false, /*notify=*/false);
    // Just the two taps are recorded: loading with isOn true, setting the same value and the
    // silent change add nothing.
    EXPECT_EQ(panel->GetComponent<Switchboard>()->seen, (std::vector<bool>{false, true}));
}

}  // namespace
