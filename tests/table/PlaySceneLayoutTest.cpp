// The table scene as shipped: the parts the controller finds by name, one spot per bet key of
// the rules with a hit box where its numbers meet, a highlight square for everything a spot or
// a result can light, the wheel's pockets at the angles the ball is aimed at, and the tray
// under its drag chips, on every screen shape.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/HeadlessSession.h"
#include "engine/core/LayoutLoader.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/BetKind.h"
#include "game/rules/BetLayout.h"
#include "game/rules/Wheel.h"
#include "game/shell/Config.h"
#include "game/shell/RoomWheel.h"
#include "game/table/BasePlayerScene.h"

namespace {

using engine::Node;

const game::Wheel* const kWheels[] = {&game::Wheel::American(), &game::Wheel::European()};

// Building the scene checks every component, field and reference in it; nothing is woken.
std::unique_ptr<Node> BuildCanvas(const game::Wheel& wheel = game::Wheel::American()) {
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    auto roots = engine::LayoutLoader::BuildScene("Scenes/" +
                                                  std::string(game::TableSceneName(wheel.Kind())));
    for (auto& r : roots)
        if (r->name() == "Canvas") return std::move(r);
    ADD_FAILURE() << "PlayScene has no root Canvas";
    return nullptr;
}

enum Need { Exists, Picture, Label, Clickable, Box, Hidden };

struct Part {
    const char* path;  // under Canvas
    std::vector<Need> needs;
};

TEST(PlaySceneParts, EveryPartTheControllerFindsIsThere) {
    auto canvas = BuildCanvas();
    ASSERT_TRUE(canvas);
    std::vector<Part> parts = {
        {"bg", {Picture}},
        {"TableParent", {Exists}},
        {"TableParent/MaskLayer", {Exists}},
        {"TableParent/ColliderLayer", {Exists}},
        {"MoveLayer", {Exists}},
        {"TableParent/rebetBtn", {Clickable}},
        {"TableParent/spinBtn", {Clickable}},
        {"TableParent/clearbetBtn", {Clickable}},
        {"InfoParent/backBtn", {Clickable}},
        {"InfoParent/payTableBtn", {Clickable}},
        {"TableParent/chipBg", {Picture}},
        {"TableParent/chipBg/1chip/selectBg", {Picture, Hidden}},
        {"TableParent/chipBgMask", {Picture, Hidden}},
        {"TableParent/notEnoughTips", {Picture, Hidden}},
        {"TableParent/betInfo/betText", {Label}},
        {"TableParent/HistoryLayer", {Exists}},
        {"MoveLayer_PlaceHolder", {Exists}},
        {"ChipInfo", {Exists}},
        {"LevelInfo", {Exists}},
    };
    std::vector<std::string> chipPaths;  // outlive `parts`, which points into them
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k) + "chip";
        chipPaths.push_back("TableParent/chipBg/" + n);
        chipPaths.push_back("TableParent/chipBg/" + n + "/Text");
        chipPaths.push_back("MoveLayer/" + n);
        chipPaths.push_back("MoveLayer/" + n + "/chip");
        chipPaths.push_back("MoveLayer/" + n + "/numbg");
        chipPaths.push_back("MoveLayer/" + n + "/numbg/betNum");
    }
    for (size_t i = 0; i < chipPaths.size(); i += 6) {
        parts.push_back({chipPaths[i].c_str(), {Picture, Box}});
        parts.push_back({chipPaths[i + 1].c_str(), {Label}});
        parts.push_back({chipPaths[i + 2].c_str(), {Hidden}});
        parts.push_back({chipPaths[i + 3].c_str(), {Picture, Clickable}});
        parts.push_back({chipPaths[i + 4].c_str(), {Hidden}});
        parts.push_back({chipPaths[i + 5].c_str(), {Label}});
    }
    for (const Part& p : parts) {
        SCOPED_TRACE(p.path);
        Node* n = canvas->Find(p.path);
        ASSERT_NE(n, nullptr);
        for (Need need : p.needs) {
            switch (need) {
                case Exists:
                    break;
                case Picture:
                    EXPECT_NE(n->GetComponent<engine::Image>(), nullptr);
                    break;
                case Label:
                    EXPECT_NE(n->GetComponent<engine::Text>(), nullptr);
                    break;
                case Clickable:
                    EXPECT_NE(n->GetComponent<engine::Button>(), nullptr);
                    break;
                case Box:
                    EXPECT_NE(n->GetComponent<engine::BoxCollider>(), nullptr);
                    break;
                case Hidden:
                    EXPECT_FALSE(n->activeSelf());
                    break;
            }
        }
    }
    // The controller takes the first five children of the tray and of the drag layer in order.
    for (const char* layer : {"TableParent/chipBg", "MoveLayer"}) {
        const auto& kids = canvas->Find(layer)->children();
        ASSERT_GE(kids.size(), 5u) << layer;
        for (size_t k = 0; k < 5; ++k)
            EXPECT_EQ(kids[k]->name(), std::to_string(k + 1) + "chip") << layer;
    }
    // The wheel: ball and turning picture side by side, the result pictures beside them.
    Node* front = canvas->Find("TableParent/Wheel/Front");
    ASSERT_NE(front, nullptr);
    Node* wheel = front->parent();
    ASSERT_NE(wheel->FindChild("Ball"), nullptr);
    for (const char* p : {"roulettebg/showresult/Text", "roulettebg/SpinResult/Text"})
        EXPECT_NE(wheel->Find(p), nullptr) << p;
    EXPECT_NE(wheel->Find("roulettebg/SpinResult")->GetComponent<engine::Image>(), nullptr);
    // History slots: the children named with "History" are "History0".."HistoryN" without
    // gaps, each with a text as its first child.
    std::vector<Node*> slots;
    for (const auto& k : canvas->Find("TableParent/HistoryLayer")->children())
        if (k->name().find("History") != std::string::npos) slots.push_back(k.get());
    ASSERT_FALSE(slots.empty());
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->name(), "History" + std::to_string(i));
        ASSERT_FALSE(slots[i]->children().empty());
        EXPECT_NE(slots[i]->children()[0]->GetComponent<engine::Text>(), nullptr);
        EXPECT_NE(slots[i]->GetComponent<engine::Image>(), nullptr);
    }
}

// Every spot of the rules once, by its key, ready for the drag's ray cast and the tap.
TEST(PlaySceneParts, OneSpotPerBetKeyWithBoxAndTap) {
    for (const game::Wheel* wheel : kWheels) {
        SCOPED_TRACE(wheel->Name());
        auto canvas = BuildCanvas(*wheel);
        ASSERT_TRUE(canvas);
        std::multiset<std::string> found;
        for (const auto& g : canvas->Find("TableParent/ColliderLayer")->children()) {
            for (const auto& spot : g->children()) {
                found.insert(spot->name());
                SCOPED_TRACE(spot->name());
                EXPECT_NE(spot->GetComponent<engine::BoxCollider>(), nullptr);
                EXPECT_NE(spot->GetComponent<engine::Button>(), nullptr);
                auto* img = spot->GetComponent<engine::Image>();
                ASSERT_NE(img, nullptr);
                EXPECT_TRUE(img->raycastTarget);
            }
        }
        const auto& keys = wheel->LayoutKeys();
        EXPECT_EQ(found, std::multiset<std::string>(keys.begin(), keys.end()));
    }
}

// Whatever a spot or a result lights has a square, and every square starts hidden.
TEST(PlaySceneParts, EverySquareASpotOrResultLightsExists) {
    for (const game::Wheel* wheel : kWheels) {
        SCOPED_TRACE(wheel->Name());
        auto canvas = BuildCanvas(*wheel);
        ASSERT_TRUE(canvas);
        std::set<std::string> squares;
        for (const auto& m : canvas->Find("TableParent/MaskLayer")->children()) {
            squares.insert(m->name());
            EXPECT_FALSE(m->activeSelf()) << m->name();
        }
        std::set<std::string> lit;
        for (const auto& key : wheel->LayoutKeys())
            for (const auto& m : game::CalcClickArea(key))
                lit.insert(m);
        for (int n = 0; n < wheel->PocketCount(); ++n)
            for (const auto& m : game::CheckNum(n, *wheel))
                lit.insert(m);
        EXPECT_EQ(squares, lit);
        // the numbers and the outside spots
        EXPECT_EQ(squares.size(), size_t(wheel->PocketCount()) + 12u);
    }
}

// The buttons call the table by the numbers it gives them, every spot bets by tap, and the
// controller sits on the Canvas with the wheel's parts.
void CallsOf(const nlohmann::json& n, const std::string& path,
             std::map<std::string, std::vector<nlohmann::json>>& out) {
    const std::string here =
        path.empty() ? n["name"].get<std::string>() : path + "/" + n["name"].get<std::string>();
    for (const auto& c : n.value("components", nlohmann::json::array())) {
        if (c["type"] != "Button" || !c.contains("onClick")) continue;
        const auto& calls = c["onClick"];
        for (const auto& call : calls.is_array() ? calls : nlohmann::json::array({calls}))
            out[here].push_back(call);
    }
    for (const auto& k : n.value("children", nlohmann::json::array()))
        CallsOf(k, here, out);
}

TEST(PlaySceneParts, ButtonsAndSpotsCallTheTable) {
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    auto text = engine::Resources::LoadText("Scenes/PlayScene");
    ASSERT_TRUE(text);
    const auto j = nlohmann::json::parse(*text);
    std::map<std::string, std::vector<nlohmann::json>> calls;
    for (const auto& r : j["roots"])
        CallsOf(r, "", calls);
    const std::map<std::string, int> buttons = {
        {"Canvas/InfoParent/backBtn", 0},      {"Canvas/InfoParent/payTableBtn", 3},
        {"Canvas/TableParent/spinBtn", 7},     {"Canvas/TableParent/rebetBtn", 8},
        {"Canvas/TableParent/clearbetBtn", 9}, {"Canvas/InfoParent/historyBtn", 12}};
    for (const auto& [path, index] : buttons) {
        SCOPED_TRACE(path);
        ASSERT_EQ(calls[path].size(), 1u);
        const auto& call = calls[path][0];
        EXPECT_EQ(call.value("target", ""), "Canvas");
        EXPECT_EQ(call.value("method", ""), "OnBaseClick");
        EXPECT_EQ(call.value("arg", -1), index);
    }
    int spots = 0;
    for (const auto& [path, list] : calls) {
        if (path.find("/ColliderLayer/") == std::string::npos) continue;
        ++spots;
        ASSERT_EQ(list.size(), 1u) << path;
        EXPECT_EQ(list[0], "Canvas:OnBetClick") << path;
    }
    EXPECT_EQ(spots, static_cast<int>(game::Wheel::American().LayoutKeys().size()));

    auto canvas = BuildCanvas();
    ASSERT_TRUE(canvas);
    auto* table = canvas->GetComponent<game::BasePlayerScene>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Front, canvas->Find("TableParent/Wheel/Front"));
    EXPECT_EQ(table->Ball, canvas->Find("TableParent/Wheel/Ball"));
    EXPECT_EQ(table->MoveLayer_PlaceHolder, canvas->Find("MoveLayer_PlaceHolder"));
    EXPECT_EQ(table->ChipInfo, canvas->Find("ChipInfo"));
}

// ---- The scene laid out on a screen ------------------------------------------------------

// Engine components and the table's wide-screen shift only: the scene's controllers need the
// game's services, and the geometry under test is the scene's own, before a controller moves
// any part.
void StripGameParts(nlohmann::json& n) {
    static const std::set<std::string> engineTypes = {"Canvas", "Image",       "Text",
                                                      "Button", "BoxCollider", "TableWideShift"};
    if (n.contains("components")) {
        nlohmann::json kept = nlohmann::json::array();
        for (auto c : n["components"]) {
            if (!engineTypes.count(c["type"].get<std::string>())) continue;
            c.erase("onClick");
            kept.push_back(c);
        }
        n["components"] = kept;
    }
    if (n.contains("children"))
        for (auto& k : n["children"])
            StripGameParts(k);
}

struct Screen {
    int w, h;
    const game::Wheel* wheel = &game::Wheel::American();
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.w << "x" << s.h << " " << s.wheel->Name();
}

class PlaySceneOnScreen : public ::testing::TestWithParam<Screen> {
  protected:
    void SetUp() override {
        session_ = std::make_unique<engine::HeadlessSession>(GetParam().w, GetParam().h);
        const std::string path =
            "Scenes/" + std::string(game::TableSceneName(GetParam().wheel->Kind()));
        auto text = engine::Resources::LoadText(path);
        ASSERT_TRUE(text);
        auto j = nlohmann::json::parse(*text);
        for (auto& r : j["roots"])
            StripGameParts(r);
        for (auto& r : engine::LayoutLoader::BuildSceneJson(j, path))
            engine::LayoutLoader::Attach(std::move(r), nullptr);
        session_->Frames(1);
        canvas_ = engine::World::Find("Canvas");
        ASSERT_NE(canvas_, nullptr);
        scale_ = canvas_->rect().lossyScale().x;
    }
    void TearDown() override { session_.reset(); }

    Node* At(const std::string& path) {
        Node* n = canvas_->Find(path);
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    bool OnScreen(const engine::Rect& r) const {
        const float e = 0.5f;
        return r.x >= -e && r.y >= -e && r.xMax() <= GetParam().w + e &&
               r.yMax() <= GetParam().h + e;
    }

    std::unique_ptr<engine::HeadlessSession> session_;
    Node* canvas_ = nullptr;
    float scale_ = 1;
    const game::Wheel& wheel() const { return *GetParam().wheel; }
};

bool Touches(const engine::Rect& r, engine::Vector2 p, float tol) {
    return p.x >= r.x - tol && p.x <= r.xMax() + tol && p.y >= r.y - tol && p.y <= r.yMax() + tol;
}

// The spots lie on screen, nothing covers their centres, and an inside spot sits on the
// line or crossing of exactly the numbers it covers (streets, six lines and the top line on
// the outer edge, touching the covered numbers of the edge row and 0).
TEST_P(PlaySceneOnScreen, SpotsSitWhereTheirNumbersMeet) {
    std::map<int, engine::Rect> cells;
    for (int n = 0; n < wheel().PocketCount(); ++n)
        cells[n] = At("TableParent/MaskLayer/mask_" + std::to_string(n))->rect().ScreenRect();
    const float tol = 0.5f * scale_;
    for (const auto& key : wheel().LayoutKeys()) {
        SCOPED_TRACE(key);
        Node* spot = nullptr;
        for (const auto& g : At("TableParent/ColliderLayer")->children())
            if (Node* s = g->FindChild(key)) spot = s;
        ASSERT_NE(spot, nullptr);
        const engine::Rect r = spot->rect().ScreenRect();
        EXPECT_TRUE(OnScreen(r));
        const engine::Vector2 c = r.center();
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(c, &hit));
        EXPECT_EQ(hit.node, spot) << "covered by " << hit.node->name();

        const game::BetKind kind = game::KindOfKey(key);
        const auto covered = wheel().WinningPockets(key);
        const std::set<int> cov(covered.begin(), covered.end());
        if (covered.size() >= 12) {  // an outside spot has its own square of the same place
            const engine::Rect m = At("TableParent/MaskLayer/mask_" + key)->rect().ScreenRect();
            EXPECT_NEAR(m.x, r.x, tol);
            EXPECT_NEAR(m.y, r.y, tol);
            EXPECT_NEAR(m.width, r.width, tol);
            EXPECT_NEAR(m.height, r.height, tol);
            continue;
        }
        // The first four sits on the outer edge at the zero's foot, as the top line does.
        const bool outerEdge = kind == game::BetKind::Street || kind == game::BetKind::SixLine ||
                               kind == game::BetKind::TopLine || key == "4_0_2";
        std::set<int> expect;
        for (int n : cov)
            if (!outerEdge || n == 0 || (!wheel().IsZero(n) && n % 3 == 1)) expect.insert(n);
        std::set<int> touched;
        for (const auto& [n, cell] : cells)
            if (Touches(cell, c, tol)) touched.insert(n);
        EXPECT_EQ(touched, expect);
    }
}

// Each pocket's number turns with the wheel at its pocket's angle, facing out; the ball's
// pivot is the wheel's centre, and ball and wheel are drawn at the pictures' common scale.
TEST_P(PlaySceneOnScreen, WheelNumbersAtTheirPocketAngles) {
    Node* front = At("TableParent/Wheel/Front");
    Node* ball = At("TableParent/Wheel/Ball");
    ASSERT_TRUE(front && ball);
    const engine::Vector2 centre = front->rect().ScreenCenter();
    EXPECT_NEAR(ball->rect().position().x, centre.x, 0.5f);
    EXPECT_NEAR(ball->rect().position().y, centre.y, 0.5f);
    EXPECT_NEAR(ball->rect().localPosition().x, -3, 1e-3);
    EXPECT_NEAR(ball->rect().localPosition().y, 5, 1e-3);
    EXPECT_NEAR(ball->rect().pivot.y, -0.3f, 1e-6);
    // the ball strip is 150 for a 420 wheel: its track and pockets are measured so
    EXPECT_NEAR(ball->rect().sizeDelta.y / front->rect().sizeDelta.x, 150.f / 420.f, 1e-4);

    const float radius = 147 * front->rect().sizeDelta.x / 420 * scale_;
    std::set<std::string> seen;
    for (const auto& label : front->children()) {
        auto* t = label->GetComponent<engine::Text>();
        ASSERT_NE(t, nullptr) << label->name();
        seen.insert(t->text);
        int index = -1;
        for (int i = 0; i < wheel().PocketCount(); ++i)
            if (game::NumText(wheel().Order()[static_cast<size_t>(i)]) == t->text) index = i;
        ASSERT_GE(index, 0) << t->text;
        const double a = wheel().PocketAngle(index) * M_PI / 180;  // clockwise from 12 o'clock
        const engine::Vector2 at = label->rect().ScreenCenter();
        EXPECT_NEAR(at.x - centre.x, radius * std::sin(a), 0.6f) << t->text;
        EXPECT_NEAR(at.y - centre.y, radius * std::cos(a), 0.6f) << t->text;
        EXPECT_NEAR(std::remainder(label->rect().localRotation + wheel().PocketAngle(index), 360.0),
                    0, 1e-3)
            << t->text;
    }
    EXPECT_EQ(seen.size(), size_t(wheel().PocketCount()));
}

// A picked chip comes up over its tray chip: the drag chips' place plus the controller's
// shift on screens wider than 16:9 is the tray chip's place. The controls lie on screen.
TEST_P(PlaySceneOnScreen, DragChipsOverTheTrayAndControlsOnScreen) {
    const float r = game::Config::RatioScreen_Original();
    const float shift = r < 1 ? (1 - r) * 787 : 0;
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k) + "chip";
        Node* tray = At("TableParent/chipBg/" + n);
        Node* drag = At("MoveLayer/" + n);
        ASSERT_TRUE(tray && drag);
        const engine::Vector2 t = tray->rect().ScreenCenter(), d = drag->rect().ScreenCenter();
        EXPECT_NEAR(d.x + shift * scale_, t.x, 0.5f) << n;
        EXPECT_NEAR(d.y, t.y, 0.5f) << n;
        EXPECT_TRUE(OnScreen(tray->rect().ScreenRect())) << n;
        // A stack (a copy of a drag chip) fits inside a number, so the lines beside it, where
        // the splits and corners lie, can still be tapped.
        const engine::Rect cell = At("TableParent/MaskLayer/mask_17")->rect().ScreenRect();
        EXPECT_LT(drag->rect().ScreenRect().width, cell.width) << n;
    }
    for (const char* p :
         {"TableParent/spinBtn", "TableParent/rebetBtn", "TableParent/clearbetBtn",
          "InfoParent/backBtn", "InfoParent/payTableBtn", "TableParent/betInfo",
          "TableParent/HistoryLayer", "ChipInfo", "LevelInfo", "TableParent/Wheel/plate"})
        EXPECT_TRUE(OnScreen(At(p)->rect().ScreenRect())) << p;
}

// Up to 16:9 the wheel keeps to the left edge; on a wider screen the spare width lies evenly
// left of the wheel and between the wheel and the board (at 19.5:9 it was one empty band of
// some 450 pixels between them), and the tool buttons stay under the wheel.
TEST_P(PlaySceneOnScreen, SpareWidthLiesEvenlyBesideTheWheel) {
    const engine::Rect plate = At("TableParent/Wheel/plate")->rect().ScreenRect();
    const engine::Rect zero = At("TableParent/MaskLayer/mask_0")->rect().ScreenRect();
    const float left = plate.xMin() / scale_;
    const float between = (zero.xMin() - plate.xMax()) / scale_;
    // Both at 16:9, in layout units.
    constexpr float kLeft = 0, kBetween = 24;
    if (game::Config::RatioScreen_Original() >= 1) {
        EXPECT_NEAR(left, kLeft, 1);
    } else {
        EXPECT_GT(left, kLeft + 20);
        EXPECT_NEAR(left - kLeft, between - kBetween, 1);
    }
    const engine::Rect undo = At("TableParent/Tools/undoBtn")->rect().ScreenRect();
    EXPECT_GT(undo.center().x, plate.xMin());
    EXPECT_LT(undo.center().x, plate.xMax());
}

std::string ShapeName(const ::testing::TestParamInfo<Screen>& p) {
    return std::to_string(p.param.w) + "x" + std::to_string(p.param.h) +
           (p.param.wheel->Kind() == game::WheelKind::European ? "SingleZero" : "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlaySceneOnScreen,
                         ::testing::Values(Screen{1280, 720}, Screen{1440, 720}, Screen{1024, 768},
                                           Screen{2560, 1440}, Screen{2340, 1080},
                                           Screen{1280, 720, &game::Wheel::European()},
                                           Screen{1024, 768, &game::Wheel::European()}),
                         ShapeName);

}  // namespace
