#include "engine/app/HeadlessSession.h"
#include "engine/app/NodeProbe.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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

// A driver outside the program (the browser test) finds a node where a player sees it: the
// probe's rectangle counts from the top left, and its centre is where a tap lands on the node.
TEST(HeadlessSession, NodeProbeTellsWhereANodeIsAndWhatItShows) {
    engine::HeadlessSession s;
    ASSERT_TRUE(engine::SceneManager::Load("Demo"));
    s.Frames(2);
    auto probe = [](const char* path) { return nlohmann::json::parse(engine::DescribeNode(path)); };
    EXPECT_EQ(probe("Canvas/noSuchButton"), nlohmann::json({{"found", false}}));

    auto button = probe("Canvas/spinBtn");
    ASSERT_TRUE(button["found"]);
    EXPECT_TRUE(button["visible"]);
    const auto center = engine::World::Find("Canvas/spinBtn")->rect().ScreenCenter();  // y up
    const float height = button["screenHeight"];
    EXPECT_NEAR(button["x"].get<float>() + button["width"].get<float>() / 2, center.x, 0.5);
    EXPECT_NEAR(button["y"].get<float>() + button["height"].get<float>() / 2, height - center.y,
                0.5);

    ASSERT_TRUE(s.Tap("Canvas/spinBtn"));
    EXPECT_EQ(probe("Canvas/status")["text"], "Spins: 1");
    engine::World::Find("Canvas/status")->SetActive(false);
    EXPECT_FALSE(probe("Canvas/status")["visible"]);
}

}  // namespace
