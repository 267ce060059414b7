#pragma once
// The reward screens' world: the presentation services over the shipped configuration and
// assets, a record sized to the configuration in a real key/value store (claims save), a
// fresh ledger, and a synchronised game clock under the test's control.
#include <filesystem>

#include "engine/codec/Uuid.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "game/shell/StartupHooks.h"
#include "tests/presentation/PresentationFixture.h"

class RewardsTest : public PresentationTest {
  protected:
    void SetUp() override {
        PresentationTest::SetUp();
        store_ = std::filesystem::temp_directory_path() / ("p38-rewards-" + engine::NewUuidV4());
        std::filesystem::create_directories(store_);
        engine::SetKeyValueStore(engine::SqliteKeyValueStore::OpenInFolder(store_));
        game::GameDataManager::FitToConfig(Record(), *config_);
        game::Tombstone::Instance().Reset();
        game::Tombstone::Instance().Init();
        now_ = game::DateTime::FromParts(2026, 12, 22, 10, 0, 0);
        synced_ = true;
        game::StartupHooks::Now = [this] { return now_; };
        game::StartupHooks::ClockSynced = [this] { return synced_; };
    }
    void TearDown() override {
        game::StartupHooks::Now = nullptr;
        game::StartupHooks::ClockSynced = nullptr;
        PresentationTest::TearDown();
        engine::SetKeyValueStore(nullptr);
        std::filesystem::remove_all(store_);
    }
    // The record as it was last saved.
    game::GameData Saved() {
        game::GameData* live = game::GameDataManager::GameData.release();
        game::GameDataManager::LoadData();
        game::GameData saved =
            game::GameDataManager::GameData ? *game::GameDataManager::GameData : game::GameData();
        game::GameDataManager::GameData.reset(live);
        return saved;
    }
    // Frames of real time until `seconds` have passed.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.1)
            Frame(0.1);
    }

    std::filesystem::path store_;
    game::DateTime now_;
    bool synced_ = true;
};
