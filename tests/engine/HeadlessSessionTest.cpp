#include "engine/app/HeadlessSession.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// The demo scene played in-process, the way game tests drive their scenes.
TEST(HeadlessSession, PlaysTheDemoSceneByNodePath) {
    engine::HeadlessSession s;
    ASSERT_TRUE(engine::SceneManager::Load("Demo"));
    s.Frames(2);
    auto* status = engine::World::Find("Canvas/status")->GetComponent<engine::Text>();
    ASSERT_TRUE(s.Tap("Canvas/spinBtn"));
    EXPECT_EQ(status->text, "Spins: 1");
    EXPECT_FALSE(s.Tap("Canvas/noSuchButton"));
    ASSERT_TRUE(s.Drag("Canvas/chip", "Canvas/star"));
    EXPECT_EQ(status->text, "Missed: the chip slides home");
    s.Wait(1);
    const auto home = engine::World::Find("Canvas/chip")->rect().anchoredPosition;
    EXPECT_NEAR(home.x, 300, 0.5);
    EXPECT_NEAR(home.y, -220, 0.5);
}

}  // namespace
