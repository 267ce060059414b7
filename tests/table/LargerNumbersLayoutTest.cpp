// The shipped table with the comfort switches: every high-contrast picture it names exists,
// and every number drawn larger still fits where it sits — a board number inside its cell,
// a wheel label within its pocket's width (so neighbours never touch), a history number in
// its colour's lane inside the strip, the result sign and label, the racetrack's pockets.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/app/HeadlessSession.h"
#include "engine/core/LayoutLoader.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/Wheel.h"
#include "game/table/SpinStatistics.h"
#include "game/ui/ComfortLook.h"

namespace {

using engine::Node;

class LargerNumbersLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        session_ = std::make_unique<engine::HeadlessSession>(1280, 720);
        // Built, not woken: the looks are applied by hand below.
        for (auto& r : engine::LayoutLoader::BuildScene("Scenes/PlayScene"))
            if (r->name() == "Canvas") canvas_ = std::move(r);
        ASSERT_TRUE(canvas_);
    }
    static void Visit(Node* n, const std::function<void(Node*)>& f) {
        f(n);
        for (int i = 0; i < n->childCount(); ++i)
            Visit(n->GetChild(i), f);
    }
    // The room `text` needs at the look's larger size, with its outline on both sides.
    static engine::Vector2 Needs(Node* n, const std::string& text) {
        auto* t = n->GetComponent<engine::Text>();
        auto* look = n->GetComponent<game::ComfortLook>();
        EXPECT_TRUE(t && look && look->largeFontSize > 0) << n->name();
        if (!t || !look) return {1e6f, 1e6f};
        t->fontSize = look->largeFontSize;
        t->outline = true;
        t->outlineWidth = 2;
        t->text = text;
        // On one line; the text wraps to its box, so it must fit the box's width as well.
        const bool wraps = t->wrap;
        t->wrap = false;
        const engine::Vector2 s = t->PreferredSize();
        t->wrap = wraps;
        EXPECT_LE(s.x, n->rect().sizeDelta.x) << n->name() << " " << text << " would wrap";
        // Digits stand about 0.72 of the size tall; the line box around them is taller.
        return {s.x + 4, 0.75f * static_cast<float>(t->fontSize) + 4};
    }
    Node* At(const std::string& path) {
        Node* n = canvas_->Find(path);
        EXPECT_NE(n, nullptr) << path;
        return n;
    }

    std::unique_ptr<engine::HeadlessSession> session_;
    std::unique_ptr<Node> canvas_;
};

TEST_F(LargerNumbersLayout, EveryContrastPictureExists) {
    int looks = 0;
    Visit(canvas_.get(), [&](Node* n) {
        auto* look = n->GetComponent<game::ComfortLook>();
        if (!look || look->contrastSprite.empty()) return;
        ++looks;
        EXPECT_TRUE(n->GetComponent<engine::Image>()) << n->name();
        const auto file = engine::Resources::Locate(look->contrastSprite, {".svg"});
        EXPECT_TRUE(file && std::filesystem::exists(*file)) << look->contrastSprite;
    });
    EXPECT_GT(looks, 38 + 38);  // every number cell and every highlight square at least
}

TEST_F(LargerNumbersLayout, LargerNumbersStayInsideTheirPlaces) {
    const std::string board = "TableParent/board/";
    // The history strip widens for them (its plate lies turned: its height is the strip's
    // width), up to the board's frame and no further.
    Node* plate = At("TableParent/HistoryLayer/plate");
    Node* strip = At("TableParent/HistoryLayer");
    Node* frame = At(board + "frame");
    ASSERT_TRUE(plate && strip && frame);
    auto* plateLook = plate->GetComponent<game::ComfortLook>();
    ASSERT_TRUE(plateLook);
    const float half = plateLook->largeSize.y / 2;
    EXPECT_GT(half, plate->rect().sizeDelta.y / 2);
    EXPECT_GE(strip->rect().anchoredPosition.x - half,
              frame->rect().anchoredPosition.x + frame->rect().sizeDelta.x / 2);

    for (int32_t n = 0; n <= 37; ++n) {
        const std::string name = game::NumText(n);
        // Inside the cell, clear of its border (3.5 of 68 at natural size).
        Node* cell = At(board + "cell" + name);
        Node* label = At(board + "cell" + name + "/Text");
        if (!cell || !label) continue;
        const engine::Vector2 room = cell->rect().sizeDelta;
        const engine::Vector2 need = Needs(label, name);
        EXPECT_LE(need.x + 2 * 3.5f * room.x / 68, room.x) << "board " << name;
        EXPECT_LE(need.y, room.y) << "board " << name;

        // On the wheel: no wider than the pocket at the label's radius, no taller than the
        // number ring (130 to 164).
        if (Node* wheel = At("TableParent/Wheel/Front/num" + name)) {
            const float pocket = 2 * std::numbers::pi_v<float> * 147 / 38;
            const engine::Vector2 w = Needs(wheel, name);
            EXPECT_LE(w.x, pocket) << "wheel " << name;
            EXPECT_LE(w.y, 164 - 130) << "wheel " << name;
        }
        // In the widened strip (a 2-unit rim): in its colour's lane, every row.
        for (int slot : {0, 9}) {
            Node* row = At("TableParent/HistoryLayer/History" + std::to_string(slot) + "/Text");
            if (!row) continue;
            const engine::Vector2 h = Needs(row, name);
            const float lane = std::fabs(game::StripStyleOf(n).OffsetX);
            EXPECT_LE(lane + h.x / 2, half - 2) << "history " << slot << " " << name;
            EXPECT_LE(h.y, 32) << "history " << slot << " " << name;
        }
        // A racetrack pocket is 40 across with a 2-unit rim.
        if (Node* track = At("TableParent/Tools/track/cells/num" + name + "/Text")) {
            const engine::Vector2 t = Needs(track, name);
            EXPECT_LE(t.x, 40 - 4) << "track " << name;
            EXPECT_LE(t.y, 40) << "track " << name;
        }
    }
    // The result sign (130 x 56, a gold frame of about 10) and the label's dark centre (r 62).
    if (Node* sign = At("TableParent/Wheel/roulettebg/showresult/Text")) {
        const engine::Vector2 s = Needs(sign, "00");
        EXPECT_LE(s.x, 130 - 20);
        EXPECT_LE(s.y, 56);
    }
    if (Node* label = At("TableParent/Wheel/roulettebg/SpinResult/Text")) {
        const engine::Vector2 s = Needs(label, "00");
        EXPECT_LE(std::hypot(s.x / 2, s.y * 0.36f), 62) << s.x << "x" << s.y;
    }
}

}  // namespace
