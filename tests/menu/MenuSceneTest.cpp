// The menu scene: the hand-over after the tutorial (L is the Id of the last tutorial entry,
// not a count) and the entries it enables, entering rooms, a configuration with fewer rooms,
// and the list's size on wide screens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/UiPass.h"
#include "game/menu/ScrollHint.h"
#include "game/monetise/BaseVideoAdController.h"
#include "game/monetise/VideoTipsPanel.h"
#include "game/rewards/AchieveController.h"
#include "game/rewards/AchievementPanel.h"
#include "game/rewards/BonusController.h"
#include "game/shell/StartupHooks.h"
#include "game/ui/ChipInfo.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/ParticlesChipAdCollect.h"
#include "game/ui/ParticlesChipCollect.h"
#include "presentation/ChipFlight.h"

namespace {

// Opens the menu at chosen tutorial stages, configurations and screen sizes, then checks what can
// be pressed and where a press leads. Stage, configuration and screen size have to be in place
// before OpenMenu, since the scene lays itself out and locks its entries while opening. Entering a
// room writes its number to Tombstone and then loads the table, which takes further frames. The
// last test instead follows the chips of several rewards to the balance icon. The names here are
// the nodes of the list's entries, in four rooms and five others.
const char* const kEntries[] = {"Room0",     "Room1",  "Room2",  "Room3", "Favo",
                                "MoreGames", "Promo0", "Promo1", "Promo2"};

// One tutorial configuration and player stage, with the expected result. The hand-over is the
// single stage lastId + 1; an earlier or later stage does not count as one.
struct HandOverCase {
    const char* name;
    int32_t firstId;  // tutorial entries firstId .. lastId
    int32_t lastId;
    int32_t tutorialIndex;
    bool handOver;
};

class HandOverTest : public MenuTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOverTest, OnlyTheFirstRoomOpensInTheHandOver) {
    const HandOverCase& c = GetParam();
    auto& config = EditConfig();
    config.TutorialItemList.clear();
    // Both ends are included, so 10 to 14 makes five entries. The shipped list is cleared first,
    // or its Ids would still decide the last one.
    for (int32_t id = c.firstId; id <= c.lastId; ++id)
        config.TutorialItemList.push_back({id, id, "", false});
    Record().TutorialIndex = c.tutorialIndex;
    OpenMenu();

    // In the hand-over only Room0 may be pressed; outside it every entry must be, promotions
    // included.
    for (const char* e : kEntries)
        EXPECT_EQ(Interactable(e), !c.handOver || std::string(e) == "Room0") << e;
    EXPECT_EQ(Find(std::string(kContent) + "Room0/hand")->activeSelf(), c.handOver);
    EXPECT_EQ(game::ChipInfo::Instance->canClick, !c.handOver);
    EXPECT_EQ(Find("Canvas/LevelInfo")->GetComponent<game::LevelInfo>()->canClick, !c.handOver);
    // The buttons of other features beside the menu are locked through their interface too
    // (the achievements button was once missed: it was reached by a method name it lacked).
    game::MenuScene* menu = game::MenuScene::Instance;
    EXPECT_EQ(menu->AchieveController->GetComponent<game::AchieveController>()->canClick,
              !c.handOver);
    EXPECT_EQ(menu->BonusController->GetComponent<game::BonusController>()->canClick, !c.handOver);
    EXPECT_EQ(menu->VideoAdController->GetComponent<game::BaseVideoAdController>()->canClick,
              !c.handOver);

    // The menu buttons other than quit do nothing in the hand-over, not even click.
    const int clicks = Clicks();
    game::MenuScene::Instance->OnClick(5);
    Frame();
    EXPECT_EQ(IsOpen("SettingPanel"), !c.handOver);
    EXPECT_EQ(Clicks() - clicks, c.handOver ? 0 : 1);
    // An open settings dialog would take the back key itself, so it is closed before the quit
    // check.
    if (IsOpen("SettingPanel")) {
        Find("Canvas/SettingPanel")->GetComponent<game::SettingPanel>()->OnClick(0);
        Frame();
    }
    // The back key still opens the quit dialog.
    back_->OnBackKey();
    Frame();
    EXPECT_TRUE(IsOpen("QuitPanel"));
}

// With Ids 0 to 21 the hand-over is 22, and 23 and 57 are past it. With Ids 10 to 14 a rule based
// on the count would pick 5 + 1 = 6, so stage 6 must leave the menu unlocked. The names become
// part of the test names and must be unique, using letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Menu, HandOverTest,
    ::testing::Values(HandOverCase{"ShippedHandOver", 0, 21, 22, true},
                      HandOverCase{"ShippedDone", 0, 21, 23, false},
                      HandOverCase{"ShippedLater", 0, 21, 57, false},
                      // Five entries with Ids 10 to 14: the hand-over is 15, not the count + 1.
                      HandOverCase{"IdsNotCountHandOver", 10, 14, 15, true},
                      HandOverCase{"IdsNotCountSix", 10, 14, 6, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(MenuTest, TheFirstRoomEndsTheHandOverBeforeTheTableLoads) {
    Record().TutorialIndex = 22;
    // A value other than 0 makes it visible both that the locked room changes nothing and that
    // Room0 writes its own number.
    game::Tombstone::Instance().PlayModeId = 3;
    OpenMenu();
    // Calling OnClick directly goes past the button's interactable flag, so the room has to refuse
    // by itself.
    Room("Room1")->OnClick();  // locked: nothing changes
    EXPECT_EQ(Record().TutorialIndex, 22);
    EXPECT_EQ(game::Tombstone::Instance().PlayModeId, 3);

    Room("Room0")->OnClick();
    EXPECT_EQ(Record().TutorialIndex, 23) << "set before the load starts";
    EXPECT_EQ(game::Tombstone::Instance().PlayModeId, 0);
    // No frame has run since the click, so the table cannot be active yet and the stage was
    // demonstrably moved on first.
    EXPECT_NE(engine::SceneManager::ActiveSceneName(), "PlayScene");
}

TEST_F(MenuTest, EnteringARoomSetsItAndLoadsTheTable) {
    Record().TutorialIndex = 23;
    OpenMenu();
    EXPECT_EQ(Find(std::string(kContent) + "Room2/bets")->GetComponent<engine::Text>()->text,
              "1K-2.5M");
    Room("Room2")->OnClick();
    EXPECT_EQ(game::Tombstone::Instance().PlayModeId, 2);
    // The load finishes over the following frames; the room number above is already set before
    // them.
    Frames(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "PlayScene");
}

TEST_F(MenuTest, ARoomEntryWithoutAConfiguredRoomIsHidden) {
    auto& config = EditConfig();
    // Only rooms 0 and 1 remain configured, while the scene still has four room entries.
    config.PlayModeList.resize(2);
    Record().TutorialIndex = 23;
    OpenMenu();
    EXPECT_TRUE(Entry("Room1")->activeSelf());
    EXPECT_FALSE(Entry("Room2")->activeSelf());
    EXPECT_FALSE(Entry("Room3")->activeSelf());
    // Two of the nine entries are hidden, leaving 7 * 380 + 60 = 2720.
    EXPECT_EQ(Find("Canvas/RoomItems/Viewport/Content")->rect().sizeDelta.x, 7 * 380 + 60);
    Room("Room3")->OnClick();  // even when reached, it reads no room
    EXPECT_EQ(game::Tombstone::Instance().PlayModeId, 0);
}

TEST_F(MenuTest, TheListSpansEveryEntryAndWidensOnWideScreens) {
    struct Case {
        int w, h;
        // The reference shape is 1280 x 720. At 1440 x 720 the screen is 1440 / 1280 = 1.125 times
        // as wide for its height, so the list grows from 1280 to 1440 and the viewport from 1263
        // to about 1420.9.
        float rect, viewport;
    } cases[] = {{1280, 720, 1280, 1263}, {1440, 720, 1440, 1263 * 1.125f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        // The menu is opened anew for each size, because the widths are set for the screen found
        // at opening.
        engine::Screen::width = c.w;
        engine::Screen::height = c.h;
        Record().TutorialIndex = 23;
        OpenMenu();
        // All nine entries count here: 9 * 380 + 60 = 3480. The content keeps this width on both
        // screens; only the window onto it widens.
        EXPECT_EQ(Find("Canvas/RoomItems/Viewport/Content")->rect().sizeDelta.x, 3480);
        EXPECT_EQ(Find("Canvas/RoomItems/Viewport/Content")->rect().sizeDelta.y, 497);
        EXPECT_FLOAT_EQ(Find("Canvas/RoomItems")->rect().sizeDelta.x, c.rect);
        EXPECT_FLOAT_EQ(Find("Canvas/RoomItems/Viewport")->rect().sizeDelta.x, c.viewport);
    }
}

// The list's arrows say there is more: on a 19.5:9 screen the four rooms fill the view and
// only the right arrow shows; a tap on it glides a view to the right (the album in view) and
// brings the left arrow; at the list's end the right one goes.
TEST_F(MenuTest, ArrowsShowWhereTheListGoesOnAndPageThere) {
    engine::Screen::width = 2340;
    engine::Screen::height = 1080;
    Record().TutorialIndex = 23;
    OpenMenu();
    auto* hint = Find("Canvas/RoomItems")->GetComponent<game::ScrollHint>();
    ASSERT_NE(hint, nullptr);
    engine::Node* left = Find("Canvas/RoomItems/moreLeft");
    engine::Node* right = Find("Canvas/RoomItems/moreRight");
    const auto inView = [&](const std::string& entry) {
        engine::UiPass::Layout();  // the grid and the scroll place the entries
        const engine::Rect view = Find("Canvas/RoomItems/Viewport")->rect().ScreenRect();
        const engine::Rect e = Entry(entry)->rect().ScreenRect();
        return view.Contains(e.center());
    };
    EXPECT_FALSE(left->activeSelf());
    EXPECT_TRUE(right->activeSelf());
    EXPECT_TRUE(inView("Room3"));
    EXPECT_FALSE(inView("Favo"));
    right->GetComponent<engine::Button>()->Press();
    Frames(20);
    EXPECT_TRUE(inView("Favo"));
    EXPECT_TRUE(left->activeSelf());
    for (int i = 0; i < 3; ++i) {
        hint->Page(1);
        Frames(20);
    }
    EXPECT_TRUE(inView("Promo2")) << hint->MoreRight();
    EXPECT_FALSE(right->activeSelf());
    EXPECT_TRUE(left->activeSelf());
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
}

// A browser window turned or resized under the menu: the list takes the new shape (widened on
// a wide screen, its four rooms whole in the view on a 16:9 one).
TEST_F(MenuTest, TheListFollowsTheScreensShape) {
    engine::Screen::width = 2340;
    engine::Screen::height = 1080;
    Record().TutorialIndex = 23;
    OpenMenu();
    EXPECT_FLOAT_EQ(Find("Canvas/RoomItems")->rect().sizeDelta.x, 2340 / 1080.f * 720);
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    Frames(1);
    EXPECT_FLOAT_EQ(Find("Canvas/RoomItems")->rect().sizeDelta.x, 1280);
    EXPECT_FLOAT_EQ(Find("Canvas/RoomItems/Viewport")->rect().sizeDelta.x, 1263);
    engine::UiPass::Layout();
    const engine::Rect view = Find("Canvas/RoomItems/Viewport")->rect().ScreenRect();
    EXPECT_LE(Entry("Room3")->rect().ScreenRect().xMax(), view.xMax());
}

TEST_F(MenuTest, PromotionLinksOpenTheirSettings) {
    ::setenv("P38_PromoLink2", "https://example.com/blackjack", 1);
    Record().TutorialIndex = 23;
    OpenMenu();
    // Entries are numbered from 0 and settings from 1, so Promo1 opens PromoLink2. The variable is
    // removed straight after the click, before a failed assertion could end the test and leave it
    // set.
    Room("Promo1")->OnClick();
    ::unsetenv("P38_PromoLink2");
    ASSERT_EQ(links_->Opened().size(), 1u);
    EXPECT_EQ(links_->Opened()[0], "https://example.com/blackjack");
}

}  // namespace

TEST_F(MenuTest, EveryChipGroupOfTheMenuEndsOnTheBalanceIcon) {
    game::GameData& record = Record();
    // The record's lists are fitted to the configuration first; the at(19) below throws if the
    // achievement list is shorter.
    game::GameDataManager::FitToConfig(record, *config_);
    game::Tombstone::Instance().Reset();
    game::Tombstone::Instance().Init();
    record.TutorialIndex = 23;
    record.AchieveCompleteInfoList.at(19).FinishStep = 1;  // one step to claim
    // A fixed, synchronised clock keeps the free bonus independent of the machine's time.
    game::StartupHooks::Now = [] { return game::DateTime::FromParts(2026, 12, 22, 10, 0, 0); };
    game::StartupHooks::ClockSynced = [] { return true; };
    OpenMenu();
    const engine::Vector3 icon = game::ChipInfo::Instance->Icon->rect().position();
    // Presses the real button rather than calling a handler, so the button's wiring is tested as
    // well. A missing node is reported and skipped instead of being dereferenced.
    auto press = [](const char* path) {
        engine::Node* n = engine::World::Find(path);
        EXPECT_NE(n, nullptr) << path;
        if (n) n->GetComponent<engine::Button>()->Press();
    };
    struct Group {
        const char* name;
        std::function<engine::Node*()> send;  // sends the chips; their group
    } groups[] = {
        {"free bonus",
         [&] {
             press("Canvas/BonusController/collect");
             return Find("Canvas/BonusController/chipFlight");
         }},
        {"achievement claim",
         [&] {
             press("Canvas/AchieveController");
             // The achievement panel gets time to open before its first item is pressed.
             Frames(40);
             press("AchievementPanel/Items/Viewport/Content/Item0/UnCompleteGo/RewardGo");
             return Find("AchievementPanel")
                 ->GetComponent<game::AchievementPanel>()
                 ->CurParticlesChipCollect->node();
         }},
        {"rewarded video",
         [&] {
             // The finished event is raised directly, so no video has to play; true stands for one
             // watched to its end.
             Find("Canvas/VideoAdController")
                 ->GetComponent<game::BaseVideoAdController>()
                 ->VungleHelperOnOnAdFinishedEvent(true);  // a video watched to its end
             return game::VideoTipsPanel::Instance->ChipAdCollect->node();
         }},
    };
    for (const Group& g : groups) {
        SCOPED_TRACE(g.name);
        engine::Node* group = g.send();
        ASSERT_NE(group, nullptr);
        // The helper advances the game through the callback while the chips fly. Their ends are
        // compared with the icon's position in world space, within 2 units on each axis.
        for (const engine::Vector3& end : p38test::ChipFlightEnds(*group, 3, [this] { Frame(); })) {
            EXPECT_NEAR(end.x, icon.x, 2) << "x of a chip's end";
            EXPECT_NEAR(end.y, icon.y, 2) << "y of a chip's end";
        }
    }
    // The hooks are static and outlive this test, so they are cleared to keep the fixed time out
    // of later ones.
    game::StartupHooks::Now = nullptr;
    game::StartupHooks::ClockSynced = nullptr;
}
