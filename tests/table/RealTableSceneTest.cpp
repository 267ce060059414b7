// The controller on the shipped table scene "PlayScene": every part it looks up is there, and
// a full round of straight, split, corner, dozen and red on a fixed number pays exactly.
// The scene's own controller gives way to the test's, which counts the notices; the test
// binds the spots and buttons to it.
#include <gtest/gtest.h>

#include "TableSceneFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RendererFactory.h"
#include "engine/ui/UiPass.h"

#include <filesystem>

namespace p38test {
namespace {

class RealTableSceneTest : public TableTest {
  protected:
    void BuildScene() override {
        ASSERT_TRUE(engine::SceneManager::Load("PlayScene"));
        engine::Node* canvas = engine::World::Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        if (auto* own = canvas->GetComponent<game::PlayScene>()) engine::Destroy(own);
        engine::Node* spots = engine::World::Find("Canvas/TableParent/ColliderLayer");
        for (const auto& group : spots->children()) {
            for (const auto& spot : group->children()) {
                if (auto* b = spot->GetComponent<engine::Button>())
                    b->onClick.AddListener([this] { table_->OnBetClick(); });
            }
        }
        for (auto [path, index] :
             std::vector<std::pair<const char*, int>>{{"Canvas/TableParent/spinBtn", 7},
                                                      {"Canvas/TableParent/rebetBtn", 8},
                                                      {"Canvas/TableParent/clearbetBtn", 9},
                                                      {"Canvas/InfoParent/backBtn", 0}}) {
            engine::Node* n = engine::World::Find(path);
            ASSERT_NE(n, nullptr) << path;
            n->GetComponent<engine::Button>()->onClick.AddListener(
                [this, index] { table_->OnBaseClick(index); });
        }
        table_ = canvas->AddComponent<TestTable>();
        table_->Ball = engine::World::Find("Canvas/TableParent/Wheel/Ball");
        table_->Front = engine::World::Find("Canvas/TableParent/Wheel/Front");
        table_->MoveLayer_PlaceHolder = engine::World::Find("Canvas/MoveLayer_PlaceHolder");
        table_->ChipInfo = engine::World::Find("Canvas/ChipInfo");
    }

    // Draws the table as it is now into `name` under the build folder; returns the path.
    std::string Shot(const std::string& name) {
        if (!shooter_) {
            engine::RendererOptions ro;
            ro.mode = engine::RenderMode::Offscreen;
            ro.assetsRoot = engine::Resources::Root();
            shooter_ = engine::CreateRenderer(ro);
        }
        const char* dir = std::getenv("P38_BUILD_DIR");
        const std::string path =
            (std::filesystem::path(dir ? dir : ".") / ("table_" + name + ".png")).string();
        engine::UiPass::Layout();
        shooter_->BeginFrame(engine::Color{0, 0, 0, 255});
        engine::UiPass::Draw(*shooter_);
        shooter_->EndFrame();
        EXPECT_TRUE(shooter_->SaveScreenshot(path)) << path;
        return path;
    }
    std::unique_ptr<engine::Renderer> shooter_;

    std::string RealSpot(const std::string& key) const {
        for (const auto& group :
             engine::World::Find("Canvas/TableParent/ColliderLayer")->children()) {
            if (group->FindChild(key)) return group->Path() + "/" + key;
        }
        return "";
    }
};

TEST_F(RealTableSceneTest, FullRoundOnTheShippedScenePaysExactly) {
    ASSERT_NE(table_->xmlPlayMode, nullptr);
    EXPECT_EQ(table_->ColliderLayerObjects.size(), game::LayoutKeys().size());
    for (const std::string& key : game::LayoutKeys())
        EXPECT_TRUE(table_->ColliderLayerObjects.contains(key)) << key;
    EXPECT_NE(table_->spinResult, nullptr);
    EXPECT_NE(table_->spinShowResultBg, nullptr);
    session_->Wait(1.6);  // the tray hop
    struct Placed {
        int tray;
        const char* key;
    } bets[] = {{2, "1_17"}, {2, "2_17_20"}, {3, "4_13_16"}, {3, "column_13"}, {4, "red"}};
    for (const Placed& b : bets) {
        PickChip(b.tray);
        ASSERT_TRUE(session_->Tap(RealSpot(b.key))) << b.key;
    }
    ASSERT_EQ(table_->UserTotalBetMoney, 800);
    EXPECT_EQ(table_->BetInfos.size(), 5u);
    EXPECT_TRUE(table_->SpinBtn->interactable);
    Shot("before_spin");
    SpinTo(17);
    EXPECT_EQ(record().PlayerChip, kStartChips - 800);
    session_->Wait(3);
    Shot("mid_spin");
    session_->Wait(3.0 + 1.8);
    Shot("result");
    session_->Wait(3.9 + 0.5 - 1.8);
    EXPECT_EQ(record().PlayerChip, kStartChips - 800 + 36 * 50 + 18 * 50 + 9 * 100 + 3 * 100);
    EXPECT_TRUE(table_->BetInfos.empty());
    EXPECT_FALSE(table_->startRoll);
}

}  // namespace
}  // namespace p38test
