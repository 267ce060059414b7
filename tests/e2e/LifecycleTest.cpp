// The long-lived services across a whole run: one instance each however often the first scene
// is loaded, the user-center login only for players not yet logged in, play time counted on
// game time, and pause and quit saves that survive a store that cannot write.
#include <gtest/gtest.h>

#include "InProcessLaunch.h"
#include "engine/core/Debugger.h"
#include "engine/core/Screen.h"
#include "game/monetise/AdManager.h"
#include "game/monetise/IAPHelper.h"
#include "game/monetise/VungleHelper.h"
#include "game/report/QuorCenterHelper.h"
#include "game/report/ReportHelper.h"
#include "game/rules/AchievementStatus.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/TimeManager.h"
#include "game/shell/XmlConfigManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/BackKeyManager.h"

namespace p38e2e {
namespace {

// Needs the store that SetUp opened and must come before Launch. A failed ASSERT leaves only this
// function, not the test that called it.
void SeedRecord(int32_t tutorialIndex, bool quorLogin) {
    game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
    record.TutorialIndex = tutorialIndex;
    record.QuorLogin = quorLogin;
    record.Version = 120;
    ASSERT_TRUE(game::SaveDataHelper::SaveData(game::GameDataManager::DataKey, record));
}

class LifecycleTest : public InProcessLaunch {};

TEST_F(LifecycleTest, AReloadedFirstSceneNeverDuplicatesAService) {
    // Both values are set to the opposite of what is checked after Launch, so the checks pass only
    // if the launch itself changes them.
    engine::Time::targetFrameRate = 60;
    engine::Screen::neverSleep = false;
    Launch();
    EXPECT_EQ(engine::Time::targetFrameRate, 30);
    EXPECT_TRUE(engine::Screen::neverSleep);
    // No record was seeded, so the launch ends in the tutorial; the tests that seed a tutorial
    // index of 23 wait for the menu instead.
    ASSERT_TRUE(StillFramesUntil(InTutorial));
    // Untyped pointers let services of unrelated types share one list and be compared by address.
    // `after` has to keep the same order.
    const std::vector<const void*> before = {
        game::LoadingOrder::Instance,      game::TimeManager::Init,
        game::GameDataManager::Instance(), game::XmlConfigManager::Instance(),
        game::IAPHelper::Instance,         game::VungleHelper::Instance,
        game::ReportHelper::Instance,      game::AudioManager::Init,
        game::QuorCenterHelper::Instance,  game::AdManager::Instance,
        game::BackKeyManager::Instance};
    // Without this, a service missing both times would compare as equal.
    for (const void* p : before)
        ASSERT_NE(p, nullptr);
    const int32_t launches = game::GameDataManager::GameData->LaunchCount;

    Launch();  // the first scene again: every service object comes twice for a frame
    for (int i = 0; i < 10; ++i)
        Frame();
    const std::vector<const void*> after = {
        game::LoadingOrder::Instance,      game::TimeManager::Init,
        game::GameDataManager::Instance(), game::XmlConfigManager::Instance(),
        game::IAPHelper::Instance,         game::VungleHelper::Instance,
        game::ReportHelper::Instance,      game::AudioManager::Init,
        game::QuorCenterHelper::Instance,  game::AdManager::Instance,
        game::BackKeyManager::Instance};
    EXPECT_EQ(after, before);
    EXPECT_EQ(Step(), 7) << "the start-up does not run again";
    EXPECT_EQ(game::GameDataManager::GameData->LaunchCount, launches);
    // The instance pointers can't show a second object left in the world, so the root nodes of
    // that name are counted too.
    int timeRoots = 0;
    for (engine::Node* root : engine::World::Roots())
        timeRoots += root->name() == "TimeManager";
    EXPECT_EQ(timeRoots, 1);
}

// Both cases run in one test, so SetUp and TearDown don't come between them and the loop has to
// clean up for itself.
TEST_F(LifecycleTest, StepFourStartsTheServicesAndTheLoginOnlyWhenNeeded) {
    for (bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn ? "logged in" : "not logged in");
        SeedRecord(23, loggedIn);
        Launch();
        ASSERT_TRUE(StillFramesUntil(InMenu));
        EXPECT_TRUE(game::IAPHelper::Instance->started());
        EXPECT_TRUE(game::VungleHelper::Instance->started());
        EXPECT_TRUE(game::ReportHelper::Instance->started());
        EXPECT_TRUE(game::AudioManager::Init->started());
        EXPECT_EQ(game::QuorCenterHelper::Instance->started(), !loggedIn);
        EXPECT_FALSE(game::AdManager::Instance->started());
        // Drops the world, the routines and the record in memory, as SetUp does. The store stays
        // open, and the next SeedRecord writes over the record under the same key.
        engine::World::Clear();
        engine::Routines::Clear();
        game::GameDataManager::GameData.reset();
    }
}

// The play time is kept as the progress of one achievement, whose enum value is the index into the
// list. GameData must be loaded, so call it only after the launch.
float PlaySeconds() {
    return game::GameDataManager::GameData
        ->AchieveCompleteInfoList[static_cast<size_t>(game::AchievementStatus::LoveRoulette)]
        .FinishCount;
}

TEST_F(LifecycleTest, PlayTimeCountsGameTimeOnly) {
    SeedRecord(23, true);
    Launch();
    ASSERT_TRUE(FramesUntil(InMenu, 20));
    // Launch frames may already have counted, so only the difference from here is checked.
    const float start = PlaySeconds();
    // 90 frames of 1/30 s are 3 seconds of game time.
    for (int i = 0; i < 90; ++i)
        Frame();
    EXPECT_NEAR(PlaySeconds() - start, 3.0f, 0.01f);
    // The virtual clock still moves on 3 seconds below; a count on unscaled time would reach 6.
    engine::Time::timeScale = 0;  // a dialog stands the game still
    for (int i = 0; i < 90; ++i)
        Frame();
    engine::Time::timeScale = 1;
    EXPECT_NEAR(PlaySeconds() - start, 3.0f, 0.01f);
}

TEST_F(LifecycleTest, PauseAndQuitSaveAndAFailingStoreTakesNothingDown) {
    Launch();
    ASSERT_TRUE(StillFramesUntil(InTutorial));
    // Changed in memory only, so finding 4242 in the store below shows that the pause wrote it.
    game::GameDataManager::GameData->PlayerChip = 4242;
    engine::World::SendApplicationPause(true);
    auto stored = game::SaveDataHelper::Get<game::GameData>(game::GameDataManager::DataKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->PlayerChip, 4242);
    // Ends the first pause, so the one below is a new pause and not a repeat.
    engine::World::SendApplicationPause(false);

    // The disk goes away: the saves log the failure and the game goes on.
    engine::SetKeyValueStore(engine::SqliteKeyValueStore::MemoryOnly());
    // Created after the stores are swapped, so it counts just the errors logged from here on.
    engine::LogCapture log;
    EXPECT_NO_THROW(engine::World::SendApplicationPause(true));
    EXPECT_NO_THROW(engine::World::SendApplicationQuit());
    // Shows that the saves really failed; with a working store the two checks above would prove
    // nothing.
    EXPECT_GT(log.ErrorCount(), 0);
    // The record in memory outlives the failed saves.
    EXPECT_EQ(game::GameDataManager::GameData->TutorialIndex, 23);
    // A frame still runs after the quit, and TearDown then sends the quit a second time, so the
    // handlers have to stand both.
    Frame();
}

}  // namespace
}  // namespace p38e2e
