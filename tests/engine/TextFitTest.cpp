// Best fit: a label that does not fit its box is drawn smaller (never below its minimum)
// instead of breaking a short value onto two lines; one that fits keeps its size, and without
// best fit nothing changes.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/HeadlessSession.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPass.h"

namespace {

TEST(TextBestFit, ATooLongLabelShrinksToItsBoxDownToItsMinimum) {
    engine::HeadlessSession session;
    engine::Node* root = engine::Node::Create("root");
    // Boxes as a share of the label's own size at 22 on one line.
    struct Case {
        const char* text;
        float w, h;
        bool bestFit, wrap;
        int minFontSize;
        const char* expect;  // "same", "smaller" or "minimum"
    } cases[] = {
        {"100K", 1.1f, 1.2f, true, false, 14, "same"},
        {"100K", 0.8f, 1.2f, true, false, 14, "smaller"},
        {"500K", 0.8f, 1.2f, false, false, 14, "same"},  // best fit off: as laid out
        {"1,000,000,000", 0.3f, 1.2f, true, false, 14, "minimum"},
        // wrapped onto two lines in a box one and a half lines tall: smaller lines
        {"Make the window larger", 0.6f, 1.5f, true, true, 8, "smaller"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.bestFit ? "" : " (no best fit)"));
        engine::TextStyle natural;
        natural.font = engine::Text::kDefaultFont;
        natural.size = 22;
        const engine::SizeF one = engine::UiPass::renderer->MeasureText(c.text, natural);
        ASSERT_GT(one.w, 0);
        engine::Node* n = engine::Node::Create(c.text, root);
        n->rect().sizeDelta = {one.w * c.w, one.h * c.h};
        const engine::Vector2 box = n->rect().sizeDelta;
        auto* t = n->AddComponent<engine::Text>();
        t->text = c.text;
        t->fontSize = 22;
        t->wrap = c.wrap;
        t->bestFit = c.bestFit;
        t->minFontSize = c.minFontSize;
        const int drawn = t->DrawnFontSize();
        const std::string expect = c.expect;
        if (expect == "same") {
            EXPECT_EQ(drawn, 22);
        }
        if (expect == "minimum") {
            EXPECT_EQ(drawn, c.minFontSize);
        }
        if (expect == "smaller") {
            EXPECT_LT(drawn, 22);
            EXPECT_GT(drawn, c.minFontSize);
            // The largest size that fits: one more would not.
            engine::TextStyle s = t->Style(1);
            auto fits = [&](int size) {
                s.size = size;
                const engine::SizeF m =
                    engine::UiPass::renderer->MeasureText(t->text, s, c.wrap ? box.x : 0);
                return m.w <= box.x + 0.5f && m.h <= box.y + 0.5f;
            };
            EXPECT_TRUE(fits(drawn));
            EXPECT_FALSE(fits(drawn + 1));
        }
        EXPECT_EQ(t->Style(2).size, drawn * 2);  // drawn at that size on any screen
    }
}

}  // namespace
