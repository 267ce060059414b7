/*
 * Checks how JSON layouts and scenes become live node trees, and how components are woken,
 * updated, hidden and destroyed afterwards. The layout and scene tests write small JSON files
 * through the fixture, load them by a path or name without the extension, and compare the
 * resulting nodes, component fields or logged errors with what the JSON says. The hook order is
 * read from Probe::journal, which is static and so shared between tests; a test that compares it
 * must clear it first. Changes that a load or a destroy puts off become visible after Frame() or
 * World::FlushDestroyed().
 */
#include "EngineFixture.h"
#include "TestComponents.h"

#include "engine/core/Debugger.h"
#include "engine/core/LayoutLoader.h"
#include "engine/core/SceneManager.h"

#include <ostream>
#include <string>

namespace {

using engine::Node;
using testcomp::Probe;

// The references are paths from the panel: "other" expects a node and gets desc/text, while "peer"
// expects a component and gets the Probe on desc. onPoke shows both ways to write a call, an
// object with an argument and the short "node:method" string. Changing any value here affects both
// tests that load the panel.
const char* kPanel = R"({
  "name": "Panel", "anchor": "stretch",
  "components": [{"type": "Probe", "label": "panel", "count": 3, "speed": 2.5, "offset": [1, 2],
                  "tint": "#ff000080", "tags": ["a", "b"], "other": "desc/text", "peer": "desc",
                  "onPoke": [{"target": "desc", "method": "Poke", "arg": 4}, "desc:PokeOnce"]}],
  "children": [
    {"name": "desc", "pos": [0, 40], "size": [300, 60],
     "components": [{"type": "Probe", "label": "desc"}],
     "children": [{"name": "text", "active": false}]}
  ]
})";

TEST_F(EngineTest, LayoutSetsFieldsResolvesReferencesAndWakesInTreeOrder) {
    WriteAsset("Prefabs/UI/Panel.json", kPanel);
    Probe::journal.clear();
    Node* canvas = Node::Create("Canvas");
    Node* panel = engine::Resources::LoadLayout("Prefabs/UI/Panel", canvas);
    ASSERT_NE(panel, nullptr);
    auto* p = panel->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->offset, (engine::Vector2{1, 2}));
    EXPECT_EQ(p->tint.r, 255);
    // The last two digits of "#ff000080" are the alpha, so the colour order is red, green, blue,
    // alpha.
    EXPECT_EQ(p->tint.a, 0x80);
    EXPECT_EQ(p->tags, (std::vector<std::string>{"a", "b"}));
    // The target is inactive, so this also shows that Find and the reference lookup reach hidden
    // nodes.
    EXPECT_EQ(p->other, panel->Find("desc/text"));
    EXPECT_EQ(p->peer, panel->Find("desc")->GetComponent<Probe>());
    EXPECT_FALSE(panel->Find("desc/text")->activeSelf());
    // Each component gets Awake and OnEnable together before the walk goes down to the child. No
    // Start appears because no frame has run yet, and the inactive text node has no component to
    // report.
    EXPECT_EQ(Probe::journal, (std::vector<std::string>{"panel.Awake", "panel.OnEnable",
                                                        "desc.Awake", "desc.OnEnable"}));
    p->onPoke.Invoke();
    // Both listeners reach desc: Poke adds its argument 4 and PokeOnce adds 1, giving 5.
    EXPECT_EQ(p->peer->poked, 5);
    EXPECT_EQ(panel->Path(), "Canvas/Panel");
}

TEST_F(EngineTest, InstantiateCopiesFieldsAndPointsInnerReferencesAtTheCopies) {
    WriteAsset("Prefabs/UI/Panel.json", kPanel);
    Node* canvas = Node::Create("Canvas");
    Node* panel = engine::Resources::LoadLayout("Prefabs/UI/Panel", canvas);
    ASSERT_NE(panel, nullptr);
    Node* outside = Node::Create("outside", canvas);
    panel->GetComponent<Probe>()->other = outside;  // a reference leaving the copied tree
    Node* copy = engine::Instantiate(*panel, canvas);
    ASSERT_NE(copy, panel);
    auto* p = copy->GetComponent<Probe>();
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(p->tags.size(), 2u);
    EXPECT_EQ(p->peer, copy->Find("desc")->GetComponent<Probe>());
    // Without re-pointing, the copy's peer would still be the Probe under the original panel, and
    // using the copy would change the original.
    EXPECT_NE(p->peer, panel->Find("desc")->GetComponent<Probe>());
    // A target outside the copied tree has no counterpart in the copy, so the reference stays on
    // the same node.
    EXPECT_EQ(p->other, outside);
    p->onPoke.Invoke();
    EXPECT_EQ(p->peer->poked, 5);
    // The event's targets are moved to the copies as well: the copy's desc took all 5 pokes and
    // the original's took none.
    EXPECT_EQ(panel->Find("desc")->GetComponent<Probe>()->poked, 0);
    EXPECT_FALSE(copy->Find("desc/text")->activeSelf());
}

struct BadLayout {
    const char* label;
    const char* file;         // written to Prefabs/UI/Bad.json; null: not written
    const char* mustMention;  // in the logged error, besides the file name
};

// Names the case in test listings.
void PrintTo(const BadLayout& c, std::ostream* os) {
    *os << c.label;
}

// EngineTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second ::testing::Test base.
class MalformedLayout : public EngineTest, public ::testing::WithParamInterface<BadLayout> {};

TEST_P(MalformedLayout, LogsAnErrorNamingTheFileAndFieldAndAddsNothing) {
    const BadLayout& c = GetParam();
    if (c.file) WriteAsset("Prefabs/UI/Bad.json", c.file);
    Node* canvas = Node::Create("Canvas");
    // The capture has to exist before the load, or the error would be logged unseen.
    engine::LogCapture log;
    Node* n = engine::Resources::LoadLayout("Prefabs/UI/Bad", canvas);
    EXPECT_EQ(n, nullptr) << c.label;
    // A fault found deep in the tree must not leave the nodes above it attached to the canvas.
    EXPECT_EQ(canvas->childCount(), 0) << c.label;
    EXPECT_TRUE(log.ContainsError("Prefabs/UI/Bad.json")) << c.label;
    // The last log line is added to the failure message; the empty check is needed because back()
    // on an empty list is undefined.
    EXPECT_TRUE(log.ContainsError(c.mustMention))
        << c.label << ": " << (log.lines().empty() ? "" : log.lines().back().text);
}

// Each case breaks one rule, and its last string is what the error must name. The wrong value kind
// sits in a child so that the message has to give the whole node path, 'x/y'. In the last case the
// empty override key means the layout's own top node, which exists but has no Probe.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedLayout,
    ::testing::Values(
        BadLayout{"missing file", nullptr, "not found"},
        BadLayout{"not JSON", "{ \"name\": \"x\", ", "not valid JSON"},
        BadLayout{"unknown component", R"({"name":"x","components":[{"type":"NoSuchThing"}]})",
                  "NoSuchThing"},
        BadLayout{"unknown field",
                  R"({"name":"x","components":[{"type":"Probe","colour":"#fff"}]})",
                  "Probe.colour"},
        BadLayout{
            "wrong value kind",
            R"({"name":"x","children":[{"name":"y","components":[{"type":"Probe","count":"three"}]}]})",
            "node 'x/y': Probe.count"},
        BadLayout{"bad colour", R"({"name":"x","components":[{"type":"Probe","tint":"red"}]})",
                  "Probe.tint"},
        BadLayout{"dangling reference",
                  R"({"name":"x","components":[{"type":"Probe","other":"nope"}]})", "'nope'"},
        BadLayout{"unknown method",
                  R"({"name":"x","components":[{"type":"Probe","onPoke":".:Nope"}]})", "Nope"},
        BadLayout{"unknown node key", R"({"name":"x","posx":[1,2]})", "posx"},
        BadLayout{"override of a missing node",
                  R"({"name":"x","overrides":{"nope":{"Probe":{"count":1}}}})", "'nope'"},
        BadLayout{"override of a missing component",
                  R"({"name":"x","overrides":{"":{"Probe":{"count":1}}}})", "node 'x': Probe"}));

TEST_F(EngineTest, SceneLoadKeepsSurvivorsAndADuplicateServiceDestroysItself) {
    WriteAsset("Scenes/First.json", R"({"roots": [
        {"name": "Services", "components": [{"type": "Service", "value": 1}]},
        {"name": "Canvas", "children": [{"name": "title"}]}]})");
    WriteAsset("Scenes/Second.json",
               R"({"roots": [{"name": "Canvas", "children": [{"name": "menu"}]}]})");
    ASSERT_TRUE(engine::SceneManager::Load("First"));
    Frame();
    ASSERT_NE(testcomp::Service::Instance, nullptr);
    testcomp::Service* first = testcomp::Service::Instance;
    // The file sets 1, so a later 42 proves that this very object survived and was not loaded
    // again.
    first->value = 42;

    ASSERT_TRUE(engine::SceneManager::Load("Second"));
    Frame();
    EXPECT_EQ(testcomp::Service::Instance, first);
    EXPECT_NE(engine::World::Find("Services"), nullptr);
    EXPECT_NE(engine::World::Find("Canvas/menu"), nullptr);
    EXPECT_EQ(engine::World::Find("Canvas/title"), nullptr);

    ASSERT_TRUE(engine::SceneManager::Load("First"));  // brings a second Services
    Frame();
    EXPECT_EQ(testcomp::Service::Instance, first);
    EXPECT_EQ(first->value, 42);
    // Roots are counted because Find returns a single node and could not reveal a second Services.
    int services = 0;
    for (Node* r : engine::World::Roots())
        services += r->name() == "Services";
    EXPECT_EQ(services, 1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "First");
}

// Bad fails on an unknown component type and Missing on an absent file; in both cases Load must
// return false before the running scene is given up. Good and Bad both have a Canvas root, so the
// active scene name is what tells them apart.
TEST_F(EngineTest, ABadSceneLeavesTheCurrentOneInPlace) {
    WriteAsset("Scenes/Good.json", R"({"roots": [{"name": "Canvas"}]})");
    WriteAsset("Scenes/Bad.json",
               R"({"roots": [{"name": "Canvas", "components": [{"type": "Nope"}]}]})");
    ASSERT_TRUE(engine::SceneManager::Load("Good"));
    engine::LogCapture log;
    EXPECT_FALSE(engine::SceneManager::Load("Bad"));
    EXPECT_FALSE(engine::SceneManager::Load("Missing"));
    EXPECT_TRUE(log.ContainsError("Scenes/Bad.json"));
    EXPECT_TRUE(log.ContainsError("Scenes/Missing.json"));
    EXPECT_NE(engine::World::Find("Canvas"), nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Good");
}

TEST_F(EngineTest, AnExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    Node* a = Node::Create("a");
    a->AddComponent<testcomp::Thrower>();
    auto* after = Node::Create("b")->AddComponent<Probe>();
    engine::LogCapture log;
    Frames(3);
    // b was created after the throwing node, and its three updates in three frames show that an
    // exception ends only the update that threw it.
    EXPECT_EQ(after->updates, 3);
    EXPECT_TRUE(log.ContainsError("Thrower on 'a'"));
    EXPECT_TRUE(log.ContainsError("boom in update"));
    // One error per frame: the throwing component is not switched off after its first failure.
    EXPECT_EQ(log.ErrorCount(), 3);
}

TEST_F(EngineTest, HidingAndDestroyingRunTheHooksOnce) {
    Probe::journal.clear();
    Node* a = Node::Create("a");
    Node* child = Node::Create("child", a);
    auto* p = child->AddComponent<Probe>();
    p->label = "p";  // set after Awake; fine for the later hooks
    Frame();
    // The Probe sits on the child, so hiding and showing the parent must pass OnDisable and
    // OnEnable down the tree.
    a->SetActive(false);
    a->SetActive(true);
    // Marks a frame as running, so that Destroy only detaches the tree and leaves the teardown to
    // FlushDestroyed. The child is still read after Destroy and must stay alive until that flush.
    engine::World::inFrame = true;
    engine::Destroy(a);
    EXPECT_EQ(engine::World::Find("a"), nullptr);  // gone for lookups at once
    EXPECT_FALSE(child->activeInHierarchy());
    engine::World::inFrame = false;
    engine::World::FlushDestroyed();
    // The first two entries carry the default label, since AddComponent ran them before the label
    // was set. Start comes once, from the frame, and not again on showing; the second OnDisable
    // belongs to the destroy.
    EXPECT_EQ(Probe::journal,
              (std::vector<std::string>{"probe.Awake", "probe.OnEnable", "p.Start", "p.OnDisable",
                                        "p.OnEnable", "p.OnDisable", "p.OnDestroy"}));
}

}  // namespace

namespace {

// A node with a "layout" key starts as that layout's tree, then takes its own name, position,
// extra children and overrides on top. Override keys are paths inside the included layout, with ""
// for its top node.
TEST_F(EngineTest, ANodeCanBeBuiltFromAnotherLayoutAndOverrideIt) {
    WriteAsset("Prefabs/Spot.json", R"({"name": "spot", "size": [60, 40],
        "components": [{"type": "Probe", "label": "spot", "peer": "mark"}],
        "children": [{"name": "mark", "components": [{"type": "Probe", "label": "mark"}]}]})");
    WriteAsset("Prefabs/Table.json", R"({"name": "table", "children": [
        {"layout": "Prefabs/Spot", "name": "red", "pos": [100, 0],
         "children": [{"name": "extra"}]},
        {"layout": "Prefabs/Spot", "name": "black", "pos": [-100, 0],
         "overrides": {"": {"Probe": {"count": 7}}, "mark": {"active": false, "Probe": {"label": "dark", "peer": "."}}}}],
      "components": [{"type": "Probe", "label": "table", "other": "black/mark"}]})");
    Node* table = engine::Resources::LoadLayout("Prefabs/Table", nullptr);
    ASSERT_NE(table, nullptr);
    Node* red = table->Find("red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->rect().anchoredPosition, (engine::Vector2{100, 0}));
    // Table.json gives red no size, so the one from Spot.json remains.
    EXPECT_EQ(red->rect().sizeDelta, (engine::Vector2{60, 40}));
    EXPECT_NE(red->Find("extra"), nullptr);
    EXPECT_NE(red->Find("mark"), nullptr);
    // "mark" was written in Spot.json and is resolved inside each use of it, so red gets its own
    // mark and not the one under black.
    EXPECT_EQ(red->GetComponent<Probe>()->peer, red->Find("mark")->GetComponent<Probe>());
    EXPECT_EQ(table->GetComponent<Probe>()->other, table->Find("black/mark"));
    Node* blackMark = table->Find("black/mark");
    EXPECT_EQ(table->Find("black")->GetComponent<Probe>()->count, 7);
    // The count of 7 was set for black only; the two uses of the layout share no state.
    EXPECT_EQ(red->GetComponent<Probe>()->count, 0);
    EXPECT_FALSE(blackMark->activeSelf());
    EXPECT_EQ(blackMark->GetComponent<Probe>()->label, "dark");
    EXPECT_EQ(blackMark->GetComponent<Probe>()->peer,
              table->GetComponent<Probe>());  // "." = file top
}

}  // namespace

namespace {

// Loads another scene from its Awake, as a first scene that hands over at once would.
class HandOver : public engine::Component {
  public:
    // Left empty, the component loads nothing.
    std::string next;
    void Awake() override {
        if (!next.empty()) engine::SceneManager::Load(next);
    }
    // The key "next" in the scene file is matched to this entry, and the value is set before Awake
    // reads it.
    static void Fields(engine::FieldTable& f) { f.Add("next", &HandOver::next); }
};
// Makes the type known by name, so that "type": "HandOver" in a scene file can create it.
P38_REGISTER_COMPONENT(HandOver);

TEST_F(EngineTest, ASceneLoadedFromAnAwakeWaitsForTheSwapToFinish) {
    WriteAsset("Scenes/Boot.json",
               R"({"roots": [{"name": "Boot", "components": [{"type": "HandOver", "next": "Menu"}]},
                                               {"name": "Canvas", "components": [{"type": "Probe"}]}]})");
    WriteAsset("Scenes/Menu.json",
               R"({"roots": [{"name": "Canvas", "children": [{"name": "menu"}]}]})");
    ASSERT_TRUE(engine::SceneManager::Load("Boot"));
    // Load("Menu") was already called from Boot's Awake, yet Boot is still there: the inner
    // request is held while the outer load finishes waking its roots, including the Canvas after
    // Boot. The next frame carries it out.
    EXPECT_NE(engine::World::Find("Boot"), nullptr);
    Frame();
    EXPECT_EQ(engine::World::Find("Boot"), nullptr);
    EXPECT_NE(engine::World::Find("Canvas/menu"), nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
}

}  // namespace
