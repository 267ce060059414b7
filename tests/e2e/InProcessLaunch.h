#pragma once
// The game's start-up run inside the test process, frame by frame as the main loop runs it,
// on a virtual clock, against the local web services: the time and configuration replies can
// be made to fail, to arrive late or never, and the test decides when frames run and how much
// virtual time each one takes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/App.h"
#include "engine/codec/Uuid.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/WebClient.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/LoadingOrder.h"
#include "game/shell/GameDataManager.h"

namespace p38e2e {

class InProcessLaunch : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("p38-launch-" + engine::NewUuidV4());
        std::filesystem::create_directories(folder_);
        engine::World::Clear();
        engine::Routines::Clear();
        engine::Time::Reset();
        clock_ = std::make_shared<engine::VirtualClock>();
        engine::SetClock(clock_);
        engine::Time::Start();
        const char* assets = std::getenv("P38_ASSETS");
        ASSERT_NE(assets, nullptr);
        engine::Resources::SetRoot(assets);
        engine::SetKeyValueStore(engine::SqliteKeyValueStore::OpenInFolder(folder_));
        game::GameDataManager::GameData.reset();
        ::setenv("P38_TimeUrl", "", 1);
        ::setenv("P38_ConfigBaseUrl", "", 1);
    }
    void TearDown() override {
        engine::World::SendApplicationQuit();
        engine::World::Clear();
        engine::Routines::Clear();
        engine::TweenManager::Instance().KillAll();
        engine::SetKeyValueStore(nullptr);
        game::GameDataManager::GameData.reset();
        ::unsetenv("P38_TimeUrl");
        ::unsetenv("P38_ConfigBaseUrl");
        std::filesystem::remove_all(folder_);
    }

    void Launch() { ASSERT_TRUE(engine::SceneManager::Load("SplashScene")); }

    // One frame of `seconds` virtual time (0: the virtual clock stands still).
    void Frame(double seconds = 1.0 / 30) {
        clock_->Advance(seconds);
        engine::Time::BeginFrame();
        engine::World::inFrame = true;
        engine::GetWebClient().Poll();
        engine::Routines::Step();
        engine::World::UpdatePass();
        engine::World::LateUpdatePass();
        engine::TweenManager::Instance().Step(engine::Time::deltaTime,
                                              engine::Time::unscaledDeltaTime);
        engine::World::inFrame = false;
        engine::World::FlushDestroyed();
        engine::SceneManager::EndOfFrame();
    }

    // Frames that take no virtual time, for at most `realSeconds` of real time, until `done`:
    // what the game does "at once" once a reply is in, however long the network took.
    bool StillFramesUntil(const std::function<bool()>& done, double realSeconds = 10) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Frames of 1/30 s until `done`, at most `maxFrames`.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            Frame();
        return done();
    }

    static int32_t Step() {
        return game::LoadingOrder::Instance ? game::LoadingOrder::Instance->LoadingStep : -1;
    }
    static bool InMenu() { return engine::SceneManager::ActiveSceneName() == "MenuScene"; }
    static bool InTutorial() { return engine::SceneManager::ActiveSceneName() == "TutorialScene"; }

    std::shared_ptr<engine::VirtualClock> clock_;
    std::filesystem::path folder_;
};

}  // namespace p38e2e
