// The cover the game puts over every scene when the screen cannot show the table: "turn your
// device" upright, "make the window larger" when tiny, nothing when it fits; it follows the
// screen as it changes, stays above scenes and dialogs opened after it, and takes the touches.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/HeadlessSession.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPass.h"
#include "game/ui/ScreenFitPanel.h"

namespace {

TEST(ScreenFitPanel, ShowsWhatTheScreenNeedsAndCoversEverythingElse) {
    engine::HeadlessSession session(720, 1280);
    engine::Node* panel = engine::Resources::LoadLayout("Prefabs/UI/ScreenFitPanel", nullptr);
    ASSERT_NE(panel, nullptr);
    auto* fit = panel->GetComponent<game::ScreenFitPanel>();
    ASSERT_NE(fit, nullptr);
    struct Case {
        int w, h;
        bool turn, small;
    } cases[] = {
        {720, 1280, true, false},   {1280, 720, false, false}, {480, 320, false, true},
        {2340, 1080, false, false}, {1080, 2340, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::Screen::width = c.w;
        engine::Screen::height = c.h;
        // A scene root opened later (a top-level dialog) would be drawn over it otherwise.
        engine::Node* later = engine::Node::Create("later");
        session.Frames(2);
        EXPECT_EQ(fit->TurnGo->activeInHierarchy(), c.turn);
        EXPECT_EQ(fit->SmallGo->activeInHierarchy(), c.small);
        const bool covered = c.turn || c.small;
        const auto hits = engine::UiPass::Raycast({c.w / 2.f, c.h / 4.f});
        EXPECT_EQ(!hits.empty() && hits.front()->node()->name() == "cover", covered);
        if (covered) {
            const auto roots = engine::World::Roots();
            EXPECT_EQ(roots.back(), panel) << "drawn over what was opened after it";
        }
        engine::Destroy(later);
    }
}

}  // namespace
