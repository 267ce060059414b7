/*
 * Loads the scene, removes its PlayScene component and wires click listeners that reach the
 * replacement controller through table_. The spots share one handler, while the table buttons pass
 * an index. RealSpot turns a bare layout key into a node path a test can tap, and Shot renders the
 * current state offscreen to a PNG.
 */
#pragma once
// The shipped table scene "PlayScene" with the test's controller in place of its own (counting
// the notices); the spots and the table buttons are bound to it, and Shot draws the table.
#include <gtest/gtest.h>

#include <filesystem>

#include "TableSceneFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/RendererFactory.h"
#include "engine/ui/UiPass.h"

namespace p38test {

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
                // The listener reads table_ when the click arrives, so it can be added before
                // table_ is assigned below; no click may be sent until then.
                if (auto* b = spot->GetComponent<engine::Button>())
                    b->onClick.AddListener([this] { table_->OnBetClick(); });
            }
        }
        // The index is what OnBaseClick receives, so a tap on spinBtn calls OnBaseClick(7). It is
        // captured by value because the loop variable is gone by the time of a click.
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
        // Assigned after AddComponent returns, so code run inside that call does not see these
        // values.
        table_->Ball = engine::World::Find("Canvas/TableParent/Wheel/Ball");
        table_->Front = engine::World::Find("Canvas/TableParent/Wheel/Front");
        table_->MoveLayer_PlaceHolder = engine::World::Find("Canvas/MoveLayer_PlaceHolder");
        // The controls beside the table, as the scene wires them for its own controller.
        table_->ChipInfo = engine::World::Find("Canvas/ChipInfo");
        table_->LevelInfo = engine::World::Find("Canvas/LevelInfo");
        table_->GiftBoxController = engine::World::Find("Canvas/GiftBoxController");
        table_->FavoBoxController = engine::World::Find("Canvas/FavoBoxController");
        table_->VideoAdController = engine::World::Find("Canvas/VideoAdController");
    }

    // Draws the table as it is now into `name` under the build folder; returns the path.
    std::string Shot(const std::string& name) {
        // Created on the first shot and reused, so the picture size stays that of the screen at
        // that moment.
        if (!shooter_) {
            engine::RendererOptions ro;
            ro.mode = engine::RenderMode::Offscreen;
            ro.assetsRoot = engine::Resources::Root();
            ro.width = engine::Screen::width;
            ro.height = engine::Screen::height;
            shooter_ = engine::CreateRenderer(ro);
        }
        // Without P38_BUILD_DIR the picture goes to the working directory; "result" becomes
        // table_result.png.
        const char* dir = std::getenv("P38_BUILD_DIR");
        const std::string path =
            (std::filesystem::path(dir ? dir : ".") / ("table_" + name + ".png")).string();
        engine::UiPass::Layout();
        shooter_->BeginFrame(engine::Color{0, 0, 0, 255});
        engine::UiPass::Draw(*shooter_);
        shooter_->EndFrame();
        // EXPECT, since gtest's ASSERT macros need a function returning void.
        EXPECT_TRUE(shooter_->SaveScreenshot(path)) << path;
        return path;
    }
    std::unique_ptr<engine::Renderer> shooter_;

    // Searches the groups in order and takes the first with such a child: "1_17" under Straight
    // gives Canvas/TableParent/ColliderLayer/Straight/1_17. An unknown key gives an empty string.
    std::string RealSpot(const std::string& key) const {
        for (const auto& group :
             engine::World::Find("Canvas/TableParent/ColliderLayer")->children()) {
            if (group->FindChild(key)) return group->Path() + "/" + key;
        }
        return "";
    }
};

}  // namespace p38test
