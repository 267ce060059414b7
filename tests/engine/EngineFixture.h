#pragma once
// A fresh world for each engine test: no nodes, no routines, a virtual clock at zero, a 1280x720
// screen, and a temporary assets folder that tests write layout files into.
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::World::Clear();
        engine::Routines::Clear();
        engine::Time::Reset();
        clock_ = std::make_shared<engine::VirtualClock>();
        engine::SetClock(clock_);
        engine::Time::Start();
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        assets_ = std::filesystem::temp_directory_path() /
                  ("p38-engine-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(assets_);
        std::filesystem::create_directories(assets_);
        engine::Resources::SetRoot(assets_.string());
    }
    void TearDown() override {
        engine::World::inFrame = false;
        engine::World::Clear();
        engine::Routines::Clear();
        std::filesystem::remove_all(assets_);
    }

    void WriteAsset(const std::string& path, const std::string& text) {
        const auto p = assets_ / path;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }

    // One frame as the main loop runs it (without input, tweens or drawing).
    void Frame(double seconds = 1.0 / 30) {
        clock_->Advance(seconds);
        engine::Time::BeginFrame();
        engine::World::inFrame = true;
        engine::Routines::Step();
        engine::World::UpdatePass();
        engine::World::LateUpdatePass();
        engine::World::FlushDestroyed();
        engine::World::inFrame = false;
        engine::SceneManager::EndOfFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    std::shared_ptr<engine::VirtualClock> clock_;
    std::filesystem::path assets_;
};
