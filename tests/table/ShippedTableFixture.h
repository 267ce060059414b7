/*
 * Boots the game through its splash scene before a test and then opens the play scene, so the test
 * body works on live nodes found by path. Settings, store and game data are put in place before
 * the first scene loads, because the start-up runs against them. Time passes only when a test
 * steps session_, so input queued by a helper takes effect in the frames stepped after it.
 * Key-value data goes to a temporary folder of the test's own, and TearDown undoes the
 * process-wide settings so that the next test starts alike.
 */
#pragma once
// The shipped table scene in-process after the real start-up (offline, shipped configuration,
// fresh record), on a headless screen of width_ x height_ (P38_TABLE_SHOTS_SIZE, "1024x768",
// overrides it); with P38_TABLE_SHOTS set to a folder, Shot(name) draws the screen offscreen
// and saves it there as a PNG.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/HeadlessSession.h"
#include "engine/codec/Uuid.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RendererFactory.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPass.h"
#include "game/shell/GameDataManager.h"
#include "game/table/BasePlayerScene.h"

namespace p38table {

using engine::Node;
using engine::World;

// A fatal failure in SetUp skips the test body but not TearDown, so the resets there must also
// work on members that were never set.
class ShippedTable : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("p38-table-" + engine::NewUuidV4());
        std::filesystem::create_directories(folder_);
        ::setenv("P38_TimeUrl", "", 1);
        ::setenv("P38_ConfigBaseUrl", "", 1);
        // A size that does not parse leaves these defaults, and width_ and height_ keep their own
        // values whatever the override says.
        int w = width_, h = height_;
        if (const char* size = std::getenv("P38_TABLE_SHOTS_SIZE"))
            std::sscanf(size, "%dx%d", &w, &h);
        session_ = std::make_unique<engine::HeadlessSession>(w, h);
        engine::SetKeyValueStore(engine::SqliteKeyValueStore::OpenInFolder(folder_));
        // The game data is static and would carry over from an earlier test in the process; it is
        // dropped before the splash scene loads.
        game::GameDataManager::GameData.reset();
        ASSERT_TRUE(engine::SceneManager::Load("SplashScene"));
        // Stops at the first frame that reaches a start-up end scene; 120 frames is the ceiling,
        // so a stuck start-up fails instead of hanging.
        for (int i = 0; i < 120 && !Started(); ++i)
            session_->Frames(1);
        ASSERT_TRUE(Started()) << "the start-up did not finish";
        if (const char* dir = std::getenv("P38_TABLE_SHOTS")) {
            shots_ = dir;
            engine::RendererOptions o;
            o.mode = engine::RenderMode::Offscreen;
            o.width = w;
            o.height = h;
            o.assetsRoot = engine::Resources::Root();
            renderer_ = engine::CreateRenderer(o);
            engine::UiPass::renderer = renderer_.get();
        }
        ASSERT_TRUE(engine::SceneManager::Load("PlayScene"));
        session_->Frames(3);
        ASSERT_NE(game::BasePlayerScene::Instance, nullptr);
    }
    void TearDown() override {
        // The quit is sent while the session still exists; the folder goes last, after the store
        // opened in it has been unset.
        World::SendApplicationQuit();
        session_.reset();
        renderer_.reset();
        engine::SetKeyValueStore(nullptr);
        game::GameDataManager::GameData.reset();
        ::unsetenv("P38_TimeUrl");
        ::unsetenv("P38_ConfigBaseUrl");
        std::filesystem::remove_all(folder_);
    }

    static bool Started() {
        const std::string s = engine::SceneManager::ActiveSceneName();
        return s == "TutorialScene" || s == "MenuScene";
    }
    static std::string Spot(const std::string& groupKey) {
        return "Canvas/TableParent/ColliderLayer/" + groupKey;
    }
    static std::string Tray(int k) {
        return "Canvas/TableParent/chipBg/" + std::to_string(k) + "chip";
    }
    // A missing node and a node without a Text give the same marker string, so a comparison fails
    // showing the path instead of crashing.
    static std::string Label(const std::string& path) {
        Node* n = World::Find(path);
        auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<missing " + path + ">";
    }
    // A tap beside the spot's centre, where a stack on it does not cover it.
    void TapBeside(const std::string& path) {
        Node* n = World::Find(path);
        ASSERT_NE(n, nullptr) << path;
        const auto c = n->rect().ScreenCenter();
        const engine::Vector2 p{c.x + 12, c.y - 14};
        engine::Input::QueuePointerDown(p);
        // Press and release go into separate frames, so the table sees a held pointer in between.
        session_->Frames(1);
        engine::Input::QueuePointerUp(p);
        session_->Frames(1);
    }
    // Does nothing without a renderer, so tests may call it unconditionally; name comes without
    // its extension.
    void Shot(const std::string& name) {
        if (!renderer_) return;
        renderer_->BeginFrame({0, 0, 0, 255});
        engine::UiPass::Draw(*renderer_);
        renderer_->EndFrame();
        renderer_->SaveScreenshot((std::filesystem::path(shots_) / (name + ".png")).string());
    }

    // SetUp reads these before the test body runs, so a derived fixture sets them in its
    // constructor.
    int width_ = 1280, height_ = 720;  // the screen the table opens on
    std::filesystem::path folder_;
    std::unique_ptr<engine::HeadlessSession> session_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::string shots_;
};

}  // namespace p38table
