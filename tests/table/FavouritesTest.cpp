// Favourite bets at the table: placed in the room's chips through the table's own check,
// whole or not at all, taken back chip by chip with Undo; and the drawer on the shipped scene
// saving, refusing, replacing, deleting and renaming, with the record kept in step.
#include <gtest/gtest.h>

#include "RealTableSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPass.h"
#include "game/table/FavouritesPanel.h"

namespace p38test {
namespace {

using game::UserAction;
using Placed = game::TableBets::StacksPlaced;

// Writes one "key:amount" entry per chip, in the order placed, so a single comparison covers
// spots, amounts and order, and a failure prints readably.
std::vector<std::string> Actions(const std::vector<UserAction>& actions) {
    std::vector<std::string> out;
    for (const auto& a : actions)
        out.push_back(a.Action + ":" + std::to_string(a.Bet));
    return out;
}

TEST_F(TableTest, FavouritesArePlacedWholeInTheRoomsChipsOrNotAtAll) {
    // The fixture's room: chips 10, 50, 100, 500, 1000, limit 5000.
    struct Case {
        const char* name;
        int64_t balance;
        bool spinning;
        int placedFirst;  // chips of 1000 on red before the favourite
        std::vector<UserAction> stacks;
        Placed result;
        std::vector<int> alerts;
        std::vector<std::string> after;
    } cases[] = {
        {"added to the table, smallest chip first",
         10000,
         false,
         1,
         {{"1_17", 160}, {"red", 1000}},
         Placed::Placed,
         {},
         {"red:1000", "1_17:10", "1_17:50", "1_17:100", "red:1000"}},
        {"onto the limit exactly",
         10000,
         false,
         1,
         {{"black", 4000}},
         Placed::Placed,
         {},
         {"red:1000", "black:1000", "black:1000", "black:1000", "black:1000"}},
        {"past the limit: refused whole with the limit notice",
         10000,
         false,
         1,
         {{"black", 3000}, {"odd", 1010}},
         Placed::Refused,
         {0},
         {"red:1000"}},
        {"past the balance: refused whole with the balance notice",
         2000,
         false,
         0,
         {{"red", 1500}, {"black", 1000}},
         Placed::Refused,
         {1},
         {}},
        {"a stack the room's chips cannot make",
         10000,
         false,
         0,
         {{"red", 100}, {"black", 15}},
         Placed::NoChips,
         {},
         {}},
        {"more chips than a favourite may take: 1000 on red, 2 more on black",
         10000,
         false,
         0,
         {{"red", 1000000}, {"black", 1010}},
         Placed::NoChips,
         {},
         {}},
        {"a key the table has no spot for",
         10000,
         false,
         0,
         {{"1_99", 10}},
         Placed::NoChips,
         {},
         {}},
        {"nothing to place", 10000, false, 0, {}, Placed::NoChips, {}, {}},
        {"while the wheel turns", 10000, true, 0, {{"red", 100}}, Placed::Refused, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table_->Bets.ClearBets();
        record().PlayerChip = c.balance;
        PickChip(5);
        for (int i = 0; i < c.placedFirst; ++i)
            TapSpot("red");
        table_->alerts.clear();
        table_->Round.startRoll = c.spinning;
        EXPECT_EQ(table_->Bets.PlaceStacks(c.stacks), c.result);
        table_->Round.startRoll = false;
        EXPECT_EQ(table_->alerts, c.alerts);
        EXPECT_EQ(Actions(table_->Bets.UserActions), c.after);
        int64_t total = 0;
        for (const auto& a : table_->Bets.UserActions)
            total += a.Bet;
        EXPECT_EQ(table_->Bets.UserTotalBetMoney, total);
        EXPECT_EQ(table_->fakePlayerChip(), c.balance - total);
        int64_t stacked = 0;
        for (const auto* s : table_->Bets.BetInfos)
            stacked += s->userAction.Bet;
        EXPECT_EQ(stacked, total);
    }
    // Undo takes a placed favourite back one chip at a time, the last first.
    table_->Bets.ClearBets();
    record().PlayerChip = 10000;
    ASSERT_EQ(table_->Bets.PlaceStacks({{"1_17", 60}, {"red", 100}}), Placed::Placed);
    ASSERT_TRUE(table_->Bets.UndoLastChip());
    EXPECT_EQ(Actions(table_->Bets.UserActions), (std::vector<std::string>{"1_17:10", "1_17:50"}));
    ASSERT_TRUE(table_->Bets.UndoLastChip());
    ASSERT_TRUE(table_->Bets.UndoLastChip());
    EXPECT_TRUE(table_->Bets.UserActions.empty());
    EXPECT_TRUE(table_->Bets.BetInfos.empty());
}

// Paths given to these helpers are relative to the drawer, and the empty path stands for the
// drawer itself. Slots are numbered from 0.
class FavouritesSceneTest : public RealTableSceneTest {
  protected:
    static constexpr const char* kDrawer = "Canvas/TableParent/Favourites/drawer/";
    engine::Text* TextAt(const std::string& path) {
        engine::Node* n = engine::World::Find(kDrawer + path);
        EXPECT_NE(n, nullptr) << path;
        return n ? n->GetComponent<engine::Text>() : nullptr;
    }
    std::string Shown(const std::string& path) {
        engine::Text* t = TextAt(path);
        return t ? t->text : "<none>";
    }
    std::string Name(int slot) { return Shown("slots/slot" + std::to_string(slot) + "/name"); }
    // False for a missing node as well as for a hidden one, and an active node under a hidden
    // parent also counts as hidden.
    bool Visible(const std::string& path) {
        engine::Node* n = engine::World::Find(kDrawer + path);
        return n && n->activeInHierarchy();
    }
    // Runs one frame after the tap so that the drawer has reacted before the test reads it. A
    // failed assertion leaves only this helper, not the test that called it.
    void Tap(const std::string& path) {
        ASSERT_TRUE(session_->Tap(kDrawer + path)) << path;
        session_->Frames(1);
    }
};

TEST_F(FavouritesSceneTest, TheDrawerSavesRefusesReplacesDeletesAndRenames) {
    // "five" from before names were checked, with an emoji no font of the game draws: it loads
    // as it was and is drawn without it.
    const std::string five = "five\xF0\x9F\x8D\x80";
    record().FavouriteBetList = {"1_1:10|one",   "damaged",     "1_2:10|two",
                                 "1_3:10|three", "1_4:10|four", "1_5:10|" + five};
    session_->Wait(1.6);  // the tray hop
    ASSERT_TRUE(session_->Tap("Canvas/TableParent/Favourites/favBtn"));
    session_->Frames(1);
    ASSERT_TRUE(Visible(""));
    EXPECT_EQ(Name(0), "one");
    EXPECT_EQ(Name(4), five);
    ASSERT_NE(engine::UiPass::renderer, nullptr);
    EXPECT_EQ(engine::UiPass::renderer->DrawnText(five, TextAt("slots/slot4/name")->Style(1)),
              "five");
    EXPECT_EQ(Name(5), "Empty slot");
    EXPECT_EQ(Shown("slots/slot0/total"), "10");
    EXPECT_FALSE(Visible("slots/slot5/del"));

    // An empty table is not saved.
    Tap("saveBtn");
    EXPECT_EQ(Shown("status"), "Place chips on the table first, then save them");
    EXPECT_EQ(record().FavouriteBetList.size(), 6u);

    PickChip(3);
    ASSERT_TRUE(session_->Tap(RealSpot("red")));
    ASSERT_TRUE(session_->Tap(RealSpot("1_17")));
    Tap("saveBtn");
    EXPECT_EQ(Name(5), "Red \xC2\xB7 17");
    EXPECT_EQ(Shown("slots/slot5/total"), "200");
    // The record holds the six good ones; the damaged one is gone.
    EXPECT_EQ(record().FavouriteBetList,
              (std::vector<std::string>{"1_1:10|one", "1_2:10|two", "1_3:10|three", "1_4:10|four",
                                        "1_5:10|" + five, "red:100,1_17:100|Red \xC2\xB7 17"}));
    Tap("saveBtn");
    EXPECT_EQ(Shown("status"), "All six slots are used: replace or delete one");
    EXPECT_EQ(record().FavouriteBetList.size(), 6u);

    // Replace asks first; "No" keeps the slot.
    Tap("slots/slot0/replace");
    EXPECT_TRUE(Visible("confirm"));
    EXPECT_FALSE(Visible("saveBtn"));
    EXPECT_EQ(Shown("confirm/text"), "Replace \xE2\x80\x9Cone\xE2\x80\x9D with the table?");
    Tap("confirm/no");
    EXPECT_FALSE(Visible("confirm"));
    EXPECT_EQ(Name(0), "one");
    Tap("slots/slot0/replace");
    Tap("confirm/yes");
    EXPECT_EQ(Name(0), "Red \xC2\xB7 17");
    EXPECT_EQ(record().FavouriteBetList[0], "red:100,1_17:100|Red \xC2\xB7 17");

    Tap("slots/slot1/del");
    EXPECT_EQ(Shown("confirm/text"), "Delete \xE2\x80\x9Ctwo\xE2\x80\x9D?");
    Tap("confirm/yes");
    EXPECT_EQ(Name(1), "three");
    EXPECT_EQ(Name(5), "Empty slot");
    EXPECT_EQ(record().FavouriteBetList.size(), 5u);

    // Rename through the text field: the old name to edit, Backspace, typing, Return.
    Tap("slots/slot0/rename");
    ASSERT_TRUE(Visible("field"));
    ASSERT_TRUE(engine::Input::textInput());
    for (int i = 0; i < 4; ++i) {  // "Red · 17" loses " 17" and the "·"
        engine::Input::QueueKeyDown(engine::KeyCode::Backspace);
        session_->Frames(1);
    }
    engine::Input::QueueText("  house\tspecial\xF0\x9F\x98\x80  ");  // an emoji no font draws
    session_->Frames(1);
    EXPECT_EQ(Shown("status"), "Characters the game cannot show were left out.");
    engine::Input::QueueKeyDown(engine::KeyCode::Return);
    session_->Frames(1);
    EXPECT_FALSE(Visible("field"));
    EXPECT_FALSE(engine::Input::textInput());
    EXPECT_EQ(Name(0), "Red   house special");
    EXPECT_EQ(record().FavouriteBetList[0], "red:100,1_17:100|Red   house special");

    // One tap on a saved slot adds its chips and closes the drawer.
    Tap("slots/slot0");
    EXPECT_FALSE(Visible(""));
    EXPECT_EQ(table_->Bets.UserTotalBetMoney, 400);
    EXPECT_EQ(Actions(table_->Bets.UserActions),
              (std::vector<std::string>{"red:100", "1_17:100", "red:100", "1_17:100"}));
}

TEST_F(FavouritesSceneTest, TheDrawerGivesWayToTheWheelAndTheRacetrack) {
    const std::string button = "Canvas/TableParent/Favourites/favBtn";
    const std::string track = "Canvas/TableParent/Tools/track";
    record().FavouriteBetList = {"red:15|odd one", "red:100|plain"};
    session_->Wait(1.6);  // the tray hop
    ASSERT_TRUE(session_->Tap(button));
    session_->Frames(1);
    // A favourite this room's chips cannot make says so and places nothing.
    Tap("slots/slot0");
    EXPECT_EQ(Shown("status"), "This room's chips cannot make \xE2\x80\x9Codd one\xE2\x80\x9D");
    EXPECT_TRUE(table_->Bets.UserActions.empty());
    EXPECT_TRUE(Visible(""));

    // The racetrack opened over the drawer closes it; the drawer opened hides the track.
    ASSERT_TRUE(session_->Tap("Canvas/TableParent/Tools/trackBtn"));
    session_->Frames(1);
    EXPECT_TRUE(engine::World::Find(track)->activeSelf());
    EXPECT_FALSE(Visible(""));
    ASSERT_TRUE(session_->Tap(button));
    session_->Frames(1);
    EXPECT_TRUE(Visible(""));
    EXPECT_FALSE(engine::World::Find(track)->activeSelf());

    // The spin closes the drawer and the button waits for the round's end.
    Tap("slots/slot1");
    ASSERT_EQ(table_->Bets.UserTotalBetMoney, 100);
    ASSERT_TRUE(session_->Tap(button));
    session_->Frames(1);
    ASSERT_TRUE(Visible(""));
    SpinTo(3);
    session_->Frames(2);
    EXPECT_FALSE(Visible(""));
    auto* b = engine::World::Find(button)->GetComponent<engine::Button>();
    EXPECT_FALSE(b->interactable);
    ASSERT_TRUE(session_->Tap(button));
    session_->Frames(1);
    EXPECT_FALSE(Visible(""));
    RunRound();
    EXPECT_TRUE(b->interactable);
    EXPECT_EQ(record().PlayerChip, kStartChips + 100);  // red paid 1 to 1
}

// Reads the scene files as text and starts no scene. PlayScene is the control: if the prefab's
// path changed, its expectation would fail, and the tutorial's absence could not pass merely
// because the search text was out of date.
TEST(FavouritesScenes, TheTutorialTableHasNoFavourites) {
    for (auto [scene, has] : {std::pair{"PlayScene", true}, std::pair{"TutorialScene", false}}) {
        const auto text = engine::Resources::LoadText(std::string("Scenes/") + scene);
        ASSERT_TRUE(text) << scene;
        EXPECT_EQ(text->find("Prefabs/UI/FavouritesPanel") != std::string::npos, has) << scene;
    }
}

}  // namespace
}  // namespace p38test
