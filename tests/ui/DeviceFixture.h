#pragma once
// A fresh world for each presentation test: no nodes or routines, a virtual clock at zero, a
// 1280x720 screen, game time running, a player record with the defaults, the language
// service dropped, and a temporary assets folder that tests write files into (or the build's
// assets, for tests of the shipped files).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/shell/DateTime.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/LanguageService.h"

class DeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::World::Clear();
        engine::Routines::Clear();
        engine::TweenManager::Instance().KillAll();
        engine::Time::Reset();
        clock_ = std::make_shared<engine::VirtualClock>();
        engine::SetClock(clock_);
        engine::Time::Start();
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        game::GameDataManager::GameData =
            std::make_unique<game::GameData>(game::GameData::NewRecord(game::DateTime()));
        game::LanguageService::Refresh();
        assets_ = std::filesystem::temp_directory_path() /
                  ("p38-device-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(assets_);
        std::filesystem::create_directories(assets_);
        engine::Resources::SetRoot(assets_.string());
    }
    void TearDown() override {
        engine::World::inFrame = false;
        engine::World::Clear();
        engine::Routines::Clear();
        engine::TweenManager::Instance().KillAll();
        game::LanguageService::Refresh();
        game::GameDataManager::GameData.reset();
        engine::Time::Reset();
        std::filesystem::remove_all(assets_);
    }

    static std::string BuildAssets() {
        const char* v = std::getenv("P38_ASSETS");
        return v ? v : "build/assets";
    }
    void UseBuildAssets() { engine::Resources::SetRoot(BuildAssets()); }

    void WriteAsset(const std::string& path, const std::string& text) {
        const auto p = assets_ / path;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }

    game::GameData& Record() { return *game::GameDataManager::GameData; }

    // One frame as the main loop runs it (without input or drawing).
    void Frame(double seconds = 1.0 / 30) {
        clock_->Advance(seconds);
        engine::Time::BeginFrame();
        engine::World::inFrame = true;
        engine::Routines::Step();
        engine::World::UpdatePass();
        engine::World::LateUpdatePass();
        engine::TweenManager::Instance().Step(engine::Time::deltaTime,
                                              engine::Time::unscaledDeltaTime);
        engine::World::FlushDestroyed();
        engine::World::inFrame = false;
        engine::SceneManager::EndOfFrame();
    }
    void Frames(int n, double seconds = 1.0 / 30) {
        for (int i = 0; i < n; ++i)
            Frame(seconds);
    }

    std::shared_ptr<engine::VirtualClock> clock_;
    std::filesystem::path assets_;
};
