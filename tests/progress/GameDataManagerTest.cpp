/*
 * Plays launches and saves of the game over a real store and checks which player record comes out.
 * A launch fills the static GameDataManager::GameData from the text stored under DataKey, from the
 * copy outside the store, or afresh from the configuration, and then migrates it and brings it
 * into range. To play a restart, tests save, open the store again, reset GameData and launch once
 * more. The record, the configuration, the store and the hooks are shared by the whole process, so
 * they are set up before a launch and put back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/codec/Uuid.h"
#include "engine/store/RecordCopy.h"
#include "game/progress/SaveService.h"
#include "game/progress/Tombstone.h"
#include "game/shell/ConfigDocument.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/RecordRange.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/StartupHooks.h"
#include "game/shell/XmlConfigManager.h"
#include "shell/ShellDataFixture.h"

namespace game {
namespace {

// Adds the parsed configuration and a log of loading steps to ShellDataTest, which supplies the
// store, the folder and the log capture.
class GameDataManagerTest : public ShellDataTest {
  public:
    void SetUp() override {
        // The base goes first here and last in TearDown, so the store and the log exist for as
        // long as this fixture uses them.
        ShellDataTest::SetUp();
        config_ = ParseConfigDocument(FixtureConfigXml()).XmlConfig;
        XmlConfigManager::Instance()->XmlConfig = config_;
        GameDataManager::GameData.reset();
        // The hook captures this fixture, so TearDown has to clear it before the object goes.
        StartupHooks::SetLoadingStep = [this](int32_t s) { steps_.push_back(s); };
    }
    void TearDown() override {
        GameDataManager::GameData.reset();
        XmlConfigManager::Instance()->XmlConfig.reset();
        StartupHooks::SetLoadingStep = nullptr;
        // Cleared here because the test on failed saves leaves this hook set when it ends.
        StartupHooks::StageReportList = nullptr;
        ShellDataTest::TearDown();
    }

    // A launch: InitStart on whatever is stored (the start-up tells the save service first).
    GameData& Launch() {
        SaveService::NewLaunch();
        GameDataManager::Instance()->InitStart();
        // The reference points into the static record and is good only until GameData is next
        // reset. Tests that need a value after that copy it first.
        return *GameDataManager::GameData;
    }
    void StoreRecord(const GameData& d) {
        // Writes through SaveDataHelper and not SaveService, so the record is stored just as the
        // test built it, with no exit time stamped and no pots credited.
        ASSERT_TRUE(SaveDataHelper::SaveData(GameDataManager::DataKey, d));
    }

    std::shared_ptr<const XmlConfig> config_;
    std::vector<int32_t> steps_;
};

// With an empty store the record takes its chips and box meter from the configuration, and its
// lists start at full length: 20 groups, 200 dates and 24 achievements. A second launch then
// proves that it was stored.
TEST_F(GameDataManagerTest, AFirstLaunchCreatesARecordFromTheConfiguration) {
    GameData& d = Launch();
    EXPECT_TRUE(engine::IsUuidText(d.DataId)) << d.DataId;
    EXPECT_EQ(d.PlayerChip, config_->InitCoin);
    EXPECT_EQ(d.Version, 120);
    EXPECT_EQ(d.FavoBoxCount, config_->FavoBoxLimit);
    EXPECT_EQ(d.GroupFinishList, std::vector<bool>(20, false));
    EXPECT_EQ(d.FavoFinishList, std::vector<DateTime>(200, DateTime::Default1980()));
    ASSERT_EQ(d.AchieveCompleteInfoList.size(), 24u);
    // Zeroed records with the configuration's ids (the ledger's new-day rule may already have
    // counted the login).
    for (size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(d.AchieveCompleteInfoList[i].Id, config_->AchievementInfoList[i].Id);
        EXPECT_EQ(d.AchieveCompleteInfoList[i].RewardStep + d.AchieveCompleteInfoList[i].FinishStep,
                  0);
    }
    EXPECT_EQ(d.LaunchCount, 1);
    EXPECT_EQ(d.Country, "1") << "the device's country (the fallback off Android)";
    EXPECT_TRUE(GameDataManager::Instance()->tombstoneInit());
    // The launch reports one loading step, number 6, and no other.
    EXPECT_EQ(steps_, std::vector<int32_t>{6});
    EXPECT_TRUE(log_->Contains("### Load Data"));
    EXPECT_TRUE(log_->Contains("### New Data"));

    // The next launch reads it back.
    const std::string id = d.DataId;
    ASSERT_TRUE(SaveService::SaveData());
    EXPECT_TRUE(log_->Contains("### Save Data done"));
    // Opens the store again and drops the record in memory, so the second launch can know the id
    // only from what the save wrote. The launch count of 2 shows that the stored 1 was read and
    // raised.
    OpenStore();
    GameDataManager::GameData.reset();
    GameData& again = Launch();
    EXPECT_EQ(again.DataId, id);
    EXPECT_EQ(again.LaunchCount, 2);
}

// Each case stores a record as an older or larger one could look, launches and checks what became
// of it. Short lists are filled up to the present length; longer ones keep their length and are
// never cut.
TEST_F(GameDataManagerTest, StoredRecordsAreMigratedAndTheirListsOnlyGrow) {
    auto withIds = std::make_shared<XmlConfig>(*config_);
    // Ids of 100 and up tell the configuration's entries from the stored ones, which count from 0.
    // An added record at index 20 must then have id 120.
    for (size_t i = 0; i < withIds->AchievementInfoList.size(); ++i)
        withIds->AchievementInfoList[i].Id = 100 + static_cast<int32_t>(i);
    struct Case {
        const char* name;
        // Plain function pointers: the lambdas below convert to them only as long as they capture
        // nothing.
        void (*stored)(GameData&);
        void (*check)(const GameData&);
    } cases[] = {
        {"no Version element: a full favo box meter once",
         [](GameData& d) {
             // Version 0 is what a record without the element reads as. Its meter of 3 is filled
             // to 100 and the version becomes 120, so the filling cannot happen again at the next
             // launch.
             d.Version = 0;
             d.FavoBoxCount = 3;
         },
         [](const GameData& d) {
             EXPECT_EQ(d.Version, 120);
             EXPECT_EQ(d.FavoBoxCount, 100);
         }},
        {"version 120 keeps its meter",
         [](GameData& d) {
             // The same meter of 3 as above, but already at version 120, so it has to stay 3.
             d.Version = 120;
             d.FavoBoxCount = 3;
         },
         [](const GameData& d) { EXPECT_EQ(d.FavoBoxCount, 3); }},
        {"5 group flags gain 15",
         [](GameData& d) {
             d.GroupFinishList = {true, true, false, false, true};
         },
         [](const GameData& d) {
             // The five stored flags keep their places, so index 4 is still true, and the 15 added
             // behind them are false.
             ASSERT_EQ(d.GroupFinishList.size(), 20u);
             EXPECT_TRUE(d.GroupFinishList[4]);
             EXPECT_FALSE(d.GroupFinishList[19]);
         }},
        {"25 group flags stay 25",
         [](GameData& d) { d.GroupFinishList = std::vector<bool>(25, true); },
         [](const GameData& d) { EXPECT_EQ(d.GroupFinishList, std::vector<bool>(25, true)); }},
        {"201 favo dates stay",
         [](GameData& d) {
             d.FavoFinishList = std::vector<DateTime>(201, DateTime::FromParts(2020, 1, 1));
         },
         [](const GameData& d) { EXPECT_EQ(d.FavoFinishList.size(), 201u); }},
        {"20 achievement records gain the last four",
         [](GameData& d) {
             // The numbers are the id, a value, one step collected and two reached. They are not
             // zero, so a stored entry that was replaced by a fresh one would show.
             for (int i = 0; i < 20; ++i)
                 d.AchieveCompleteInfoList.push_back({i, 5.0f, 1, 2});
         },
         [](const GameData& d) {
             ASSERT_EQ(d.AchieveCompleteInfoList.size(), 24u);
             EXPECT_EQ(d.AchieveCompleteInfoList[19], (AchieveCompleteInfo{19, 5.0f, 1, 2}));
             for (size_t i = 20; i < 24; ++i) {
                 EXPECT_EQ(d.AchieveCompleteInfoList[i].Id, 100 + static_cast<int32_t>(i));
                 EXPECT_EQ(d.AchieveCompleteInfoList[i].FinishStep, 0);
             }
         }},
        {"30 achievement records keep 30",
         [](GameData& d) {
             d.AchieveCompleteInfoList.assign(30, {1, 1, 1, 1});
         },
         [](const GameData& d) { EXPECT_EQ(d.AchieveCompleteInfoList.size(), 30u); }},
    };
    // Must be in place before the launches below, which take the ids of added achievements from
    // it.
    XmlConfigManager::Instance()->XmlConfig = withIds;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the store so that a case cannot read the record of the one before.
        Store().DeleteAll();
        GameData stored = GameData::NewRecord(DateTime::FromParts(2024, 1, 1));
        // A chip count that marks the stored record. If the launch had made a new one, it would
        // hold the configured starting chips instead.
        stored.PlayerChip = 123;
        c.stored(stored);
        StoreRecord(stored);
        GameDataManager::GameData.reset();
        const GameData& d = Launch();
        EXPECT_EQ(d.PlayerChip, 123) << "the stored record, not a fresh one";
        c.check(d);
    }
}

// A record that does not decode is set aside under its own key before a fresh one starts, so later
// saves cannot destroy it. Further damage goes under the same key with .2 and so on.
TEST_F(GameDataManagerTest, AnUnreadableRecordIsKeptForSupportAndAFreshOneStarts) {
    // The first 40 characters of a properly encoded record, as a write that was cut short would
    // leave it.
    const std::string damaged =
        SaveDataHelper::Encode(GameData::NewRecord(DateTime{})).substr(0, 40);
    Store().SetString(GameDataManager::DataKey, damaged);
    GameData& d = Launch();
    EXPECT_EQ(d.PlayerChip, config_->InitCoin);
    EXPECT_EQ(log_->ErrorCount(), 2) << "the decode failure and where its text is kept";
    EXPECT_EQ(Store().GetString(GameDataManager::UnreadableDataKey), damaged);

    // The fresh record's save replaces the damaged value but not the kept copy.
    ASSERT_TRUE(SaveService::SaveData());
    OpenStore();
    EXPECT_EQ(Store().GetString(GameDataManager::UnreadableDataKey), damaged);
    // The main key holds a readable record again, the fresh one just saved.
    EXPECT_TRUE(SaveDataHelper::Get<GameData>(GameDataManager::DataKey));

    // Another damage later is kept beside the first; the same text is not kept twice.
    for (const std::string& text : {std::string("second damage"), std::string("second damage")}) {
        // Two launches meet the same second text. The first keeps it under .2; the second finds it
        // there already, so no .3 appears.
        Store().SetString(GameDataManager::DataKey, text);
        GameDataManager::GameData.reset();
        Launch();
    }
    EXPECT_EQ(Store().GetString(GameDataManager::UnreadableDataKey), damaged);
    EXPECT_EQ(Store().GetString(std::string(GameDataManager::UnreadableDataKey) + ".2"),
              "second damage");
    EXPECT_FALSE(Store().HasKey(std::string(GameDataManager::UnreadableDataKey) + ".3"));
}

// The record's copy outside the store brings the player's chips back when the store lost the
// record, holds one that does not read, or holds an earlier save; otherwise the store's own is
// taken.
TEST_F(GameDataManagerTest, TheRecordComesBackFromItsCopyWhenTheStoreHasLess) {
    // Turns the copy on for this test by giving it a file in the test's folder. The empty path at
    // the end clears it again.
    engine::RecordCopy::SetFile(folder_ / engine::RecordCopy::kFileName);
    struct Case {
        const char* what;
        // Run after the save and before the store is opened again, as if it happened between two
        // runs of the game.
        std::function<void()> damage;  // after a save of 35,000 chips
        int64_t chips;                 // what the next launch has
        bool fromCopy;
    } cases[] = {
        {"the store lost the record", [&] { Store().DeleteKey(GameDataManager::DataKey); }, 35000,
         true},
        {"the store's record does not read",
         [&] { Store().SetString(GameDataManager::DataKey, "not a record"); }, 35000, true},
        {"the store holds an earlier save",
         [&] {
             // A later save (40,000) reached the copy but not the store (memory only).
             engine::SetKeyValueStore(engine::SqliteKeyValueStore::MemoryOnly());
             GameDataManager::GameData->PlayerChip = 40000;
             // The save reports failure because the memory store cannot flush, but the copy has
             // already received the 40,000. The store on disk still holds 35,000, so the next
             // launch must prefer the copy.
             EXPECT_FALSE(SaveService::SaveData());
             OpenStore();
         },
         40000, true},
        {"the copy is damaged",
         [&] {
             const auto file = engine::RecordCopy::File();
             // Cuts the last 10 bytes off the copy. It then no longer reads, and the store's
             // 35,000 are used.
             std::filesystem::resize_file(file, std::filesystem::file_size(file) - 10);
         },
         35000, false},
        {"the copy is of an earlier save",
         [&] {
             // Taken before the second save and written back after it, so the copy holds 35,000
             // with the older save number while the store holds 50,000. The later save wins.
             const std::string earlier = ReadFile(engine::RecordCopy::File());
             GameDataManager::GameData->PlayerChip = 50000;
             ASSERT_TRUE(SaveService::SaveData());
             // The stream is a temporary, so the file is flushed and closed at the end of this
             // statement, before the launch reads it.
             std::ofstream(engine::RecordCopy::File(), std::ios::binary) << earlier;
         },
         50000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store().DeleteAll();
        ASSERT_TRUE(Store().Flush());
        // The copy has to go as well as the store's contents; otherwise this launch would bring
        // back the record of the case before.
        std::filesystem::remove(engine::RecordCopy::File());
        GameDataManager::GameData.reset();
        Launch().PlayerChip = 35000;
        ASSERT_TRUE(SaveService::SaveData());
        c.damage();
        OpenStore();
        GameDataManager::GameData.reset();
        // A new capture, so the check on the log sees messages of this launch alone and not of
        // earlier cases.
        log_ = std::make_unique<engine::LogCapture>();
        EXPECT_EQ(Launch().PlayerChip, c.chips);
        EXPECT_EQ(log_->ContainsError("comes back from its copy"), c.fromCopy);
        // The next save is of a later number than both, so the two agree again.
        ASSERT_TRUE(SaveService::SaveData());
        OpenStore();
        GameDataManager::GameData.reset();
        log_ = std::make_unique<engine::LogCapture>();
        // The save above gave store and copy the same number. The chips stay the same and the copy
        // is no longer needed.
        EXPECT_EQ(Launch().PlayerChip, c.chips);
        EXPECT_FALSE(log_->ContainsError("comes back from its copy"));
    }
    engine::RecordCopy::SetFile({});
}

// Values no play can lead to are brought into range on load, each logged, and the record as it
// was stored is kept aside.
TEST_F(GameDataManagerTest, ValuesOutsideWhatTheGameCanReachAreBroughtIntoRange) {
    struct Case {
        // Both the name in the trace and the text that has to appear in the logged error, so it
        // must be the field's name as the log writes it.
        const char* what;
        std::function<void(GameData&)> set;
        std::function<bool(const GameData&)> fixed;
    } cases[] = {
        {"PlayerChip", [](GameData& d) { d.PlayerChip = -5000; },
         [](const GameData& d) { return d.PlayerChip == 0; }},
        {"PlayerChip", [](GameData& d) { d.PlayerChip = std::numeric_limits<int64_t>::min(); },
         [](const GameData& d) { return d.PlayerChip == 0; }},
        {"PlayerLevel", [](GameData& d) { d.PlayerLevel = -5; },
         [](const GameData& d) { return d.PlayerLevel == 1; }},
        {"PlayerLevel", [](GameData& d) { d.PlayerLevel = 1000000000; },
         [](const GameData& d) { return d.PlayerLevel == RecordRange::kMaxLevel; }},
        {"PlayerExp", [](GameData& d) { d.PlayerExp = -1; },
         [](const GameData& d) { return d.PlayerExp == 0; }},
        {"RewardStep",
         [](GameData& d) {
             d.AchieveCompleteInfoList = {{0, 2, 3, 1}};  // collected past what was reached
         },
         [](const GameData& d) {
             // Three steps collected with one reached is cut to one collected. The steps reached
             // stay as they are.
             return d.AchieveCompleteInfoList[0].RewardStep == 1 &&
                    d.AchieveCompleteInfoList[0].FinishStep == 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also removes the text set aside by the case before, so the check below cannot pass on an
        // old one.
        Store().DeleteAll();
        GameData stored = GameData::NewRecord(DateTime::FromParts(2024, 1, 1));
        stored.PlayerChip = 1234;
        // The present version, so the migration of records without a version leaves this one
        // alone.
        stored.Version = 120;
        c.set(stored);
        StoreRecord(stored);
        // Read before the launch, because what is set aside must equal the stored text exactly,
        // not the record after its correction.
        const std::string text = *Store().GetString(GameDataManager::DataKey);
        GameDataManager::GameData.reset();
        log_ = std::make_unique<engine::LogCapture>();
        const GameData& d = Launch();
        EXPECT_TRUE(c.fixed(d));
        EXPECT_TRUE(log_->ContainsError(std::string(c.what))) << "each change is logged";
        EXPECT_EQ(Store().GetString(GameDataManager::OutOfRangeDataKey), text);
    }
    // A record the game could have written is taken as it is, and nothing is kept aside.
    Store().DeleteAll();
    GameData stored = GameData::NewRecord(DateTime::FromParts(2024, 1, 1));
    stored.PlayerChip = 0;
    // The limits themselves are allowed: zero chips and the highest level must pass unchanged.
    stored.PlayerLevel = RecordRange::kMaxLevel;
    StoreRecord(stored);
    GameDataManager::GameData.reset();
    EXPECT_EQ(Launch().PlayerLevel, RecordRange::kMaxLevel);
    EXPECT_FALSE(Store().HasKey(GameDataManager::OutOfRangeDataKey));
}

// Goes through three ways a save can fail, a store that cannot flush, a report list that cannot be
// stored and no record at all, with a text that needs cleaning in between, which must not fail it.
TEST_F(GameDataManagerTest, ASaveThatDidNotReachTheDiskIsNeverReportedDone) {
    Launch();
    // The ledger credits its pending pots before each save (a pot of 700).
    const int64_t before = GameDataManager::GameData->PlayerChip;
    // A pot still waiting in the ledger. It is not part of PlayerChip until a save credits it.
    Tombstone::Instance().AddTempResource("Collect", 700, Tombstone::kChips);

    // A store that lives in memory only: every flush fails.
    engine::SetKeyValueStore(engine::SqliteKeyValueStore::MemoryOnly());
    EXPECT_FALSE(SaveService::SaveData());
    EXPECT_FALSE(log_->Contains("### Save Data done"));
    EXPECT_TRUE(log_->ContainsError("did not reach the disk"));
    // The credit is made before the write and stays in the record even though the write failed.
    EXPECT_EQ(GameDataManager::GameData->PlayerChip, before + 700) << "pending pots are credited";

    // A value an XML document cannot carry no longer stops the save: it is cleaned.
    OpenStore();
    // The length is given so the text is exactly one control character, which XML 1.0 does not
    // allow. The save drops it, logs the element's name and succeeds.
    GameDataManager::GameData->Language = std::string("\x02", 1);
    EXPECT_TRUE(SaveService::SaveData());
    EXPECT_TRUE(log_->ContainsError("element Language"));

    // The report list failing to store is a failed save too.
    GameDataManager::GameData->Language = "English";
    // The record itself could be stored here, but a false from this hook makes the whole save a
    // failed one.
    StartupHooks::StageReportList = [] { return false; };
    EXPECT_FALSE(SaveService::TrySaveData());
    StartupHooks::StageReportList = [] { return true; };
    EXPECT_TRUE(SaveService::TrySaveData());

    GameDataManager::GameData.reset();
    EXPECT_FALSE(SaveService::TrySaveData()) << "no record, nothing saved";
}

// The exit time has to come from the Now hook and not from the device's clock. Each part of the
// time is set, down to the fraction of a second, so losing any of them in storage would show.
TEST_F(GameDataManagerTest, SavingStampsTheExitTimeFromTheGameClock) {
    Launch();
    const DateTime now = DateTime::FromParts(2031, 7, 8, 9, 10, 11, 1234567);
    StartupHooks::Now = [now] { return now; };
    ASSERT_TRUE(SaveService::SaveData());
    StartupHooks::Now = nullptr;
    OpenStore();
    // Reads the stored record directly instead of launching, so nothing a launch does can change
    // it before the comparison.
    EXPECT_EQ(SaveDataHelper::Get<GameData>(GameDataManager::DataKey)->ExitTime, now);
}

// Adding one to the largest 32-bit number would overflow, so the count has to stop there.
TEST_F(GameDataManagerTest, ALaunchCountAtItsMaximumStaysThere) {
    GameData d = GameData::NewRecord(DateTime::DeviceLocalNow());
    d.Version = 120;
    d.LaunchCount = std::numeric_limits<int32_t>::max();
    StoreRecord(d);
    EXPECT_EQ(Launch().LaunchCount, std::numeric_limits<int32_t>::max());
}

// The player is told at the second failure in a row, and only once. A single failure followed by a
// good save says nothing, so the success in step 2 starts the count again and the message comes at
// step 4. Steps 7 and 8 fail twice in a row after another good save, yet the number told stays 1.
TEST_F(GameDataManagerTest, SavesThatKeepFailingAreToldToThePlayerOnce) {
    Launch();
    int told = 0;
    StartupHooks::SavesFailing = [&] { ++told; };
    struct Step {
        bool storeWorks;
        int toldAfter;
    } steps[] = {{false, 0}, {true, 0}, {false, 0}, {false, 1},
                 {false, 1}, {true, 1}, {false, 1}, {false, 1}};
    for (const auto& step : steps) {
        // A working step opens the store on disk again; a failing one swaps in a store in memory,
        // whose flush fails.
        if (step.storeWorks)
            OpenStore();
        else
            engine::SetKeyValueStore(engine::SqliteKeyValueStore::MemoryOnly());
        EXPECT_EQ(SaveService::SaveData(), step.storeWorks);
        EXPECT_EQ(told, step.toldAfter);
    }
    // The hook counts into a local of this test and must not outlive it.
    StartupHooks::SavesFailing = nullptr;
}

}  // namespace
}  // namespace game
