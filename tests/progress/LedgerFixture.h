/*
 * Gives the ledger a known world of global state: SetUp seeds the random source, installs a
 * hand-built configuration and a record of 1000 chips, then resets the ledger and connects the
 * clock and reporter. Tests change the record through ledger(), and read the result through
 * record(), achieve() and reporter.changes. SetUp does not call the ledger's Init, so a test that
 * depends on it calls it itself. TearDown disconnects the ledger before dropping the record and
 * configuration.
 */
#pragma once
// A fresh record, a small configuration and a reset ledger for each test, with the chip
// reports captured and "now" under the test's control.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/progress/Tombstone.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/XmlConfigManager.h"

namespace p38test {

class RecordingReporter : public game::CoinReporter {
  public:
    void CoinItem(const game::CoinChange& change) override {
        changes.push_back(change);
        // The change is stored before the throw, so a failing reporter still shows that it was
        // called.
        if (failing) throw std::runtime_error("report service down");
    }
    std::vector<game::CoinChange> changes;
    bool failing = false;
};

class LedgerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed seed makes any random draw repeat from run to run.
        engine::GetRandom().Seed(1234);
        auto config = std::make_shared<game::XmlConfig>();
        for (int32_t id = 0; id < 2; ++id) {
            game::PlayMode room;
            room.Id = id;
            room.Bets = "10_50";
            config->PlayModeList.push_back(room);
        }
        game::LevelExp levels;
        levels.Interval = 500;
        levels.Formula = 5;
        for (int32_t exp : {20, 40, 70, 110, 160})
            levels.LevelItemList.push_back({0, exp});
        config->LevelExp = levels;
        game::LevelReward rewards;
        rewards.Interval = 5;
        rewards.Formula = 50;
        rewards.RewardChip = 100000;
        rewards.LevelRewardItemList = {{2, 2000}, {5, 15000}, {10, 30000}};
        config->LevelReward = rewards;
        // Group 0: items 0-2 (weights 1, 2, 7); group 1: items 3-4 (weights 0, 10).
        const int32_t groups[] = {0, 0, 0, 1, 1};
        const int32_t props[] = {1, 2, 7, 0, 10};
        for (int i = 0; i < 5; ++i) {
            game::FavoInfo item;
            item.Id = i;
            item.Group = groups[i];
            item.Prop = props[i];
            config->FavoItemList.push_back(item);
        }
        for (int32_t i = 0; i < game::kAchievementStatusCount; ++i) {
            game::AchievementInfo info;
            info.Id = i;
            // Achievement 21 gets far larger goals than the others, three steps in each list to
            // match the three rewards.
            info.Goal = i == 21 ? "1000_5000_10000" : "1_5_10";
            info.GoalReward = "100_200_300";
            config->AchievementInfoList.push_back(info);
        }
        game::XmlConfigManager::Instance()->XmlConfig = config;

        auto record = std::make_unique<game::GameData>();
        record->DataId = "device-id";
        record->PlayerChip = 1000;
        record->GroupFinishList.assign(20, false);
        // One date for each of the five items above. Adding an item to the configuration means
        // adding one here.
        record->FavoFinishList.assign(5, game::DateTime::Default1980());
        // One entry per status, in index order, because achieve() uses the status directly as a
        // position in this list.
        for (int32_t i = 0; i < game::kAchievementStatusCount; ++i)
            record->AchieveCompleteInfoList.push_back({i, 0.0f, 0, 0});
        game::GameDataManager::GameData = std::move(record);

        ledger().Reset();
        now = game::DateTime::FromParts(2026, 12, 22, 12, 0, 0);
        // The lambda reads the member at each call, so a test moves the ledger's time just by
        // assigning now.
        ledger().SetNowSource([this] { return now; });
        ledger().SetCoinReporter(&reporter);
    }

    void TearDown() override {
        // The ledger outlives each test, while reporter and now are members of this fixture. Both
        // links must be cut here, or the ledger would keep pointers to a destroyed object.
        ledger().SetCoinReporter(nullptr);
        ledger().SetNowSource(nullptr);
        ledger().Reset();
        game::GameDataManager::GameData.reset();
        game::XmlConfigManager::Instance()->XmlConfig.reset();
    }

    static game::Tombstone& ledger() { return game::Tombstone::Instance(); }
    // Dereferences the installed record, so it is valid only between SetUp and TearDown.
    static game::GameData& record() { return *game::GameDataManager::GameData; }
    static game::AchieveCompleteInfo& achieve(game::AchievementStatus index) {
        return record().AchieveCompleteInfoList[static_cast<size_t>(index)];
    }

    RecordingReporter reporter;
    game::DateTime now;
};

}  // namespace p38test
