// The shipped table scene played in-process after the real start-up (offline, shipped
// configuration, fresh record): chips dragged and tapped onto spots of several kinds become
// stacks where the spots are, the spin button is wired, and a round on a fixed number pays
// exactly what the configuration's payouts say, with nothing logged as an error. With
// P38_TABLE_SHOTS set to a folder, the round is also drawn offscreen and saved there as
// PNGs (squares lit by a tap, the bets, mid-spin, the result, the settlement) for a look;
// P38_TABLE_SHOTS_SIZE ("1024x768") picks another screen for them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ShippedTableFixture.h"
#include "engine/app/HeadlessSession.h"
#include "engine/codec/Uuid.h"
#include "engine/core/Debugger.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RendererFactory.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPass.h"
#include "game/progress/Tombstone.h"
#include "game/rules/BetLayout.h"
#include "game/rules/Payout.h"
#include "game/shell/ExtensionHelper.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/XmlConfigManager.h"
#include "game/table/BasePlayerScene.h"
#include "game/table/TrayLabel.h"
#include "game/ui/ChipInfo.h"

namespace {

using engine::Node;
using engine::World;
using p38table::ShippedTable;

TEST_F(ShippedTable, ARoundOnFixedNumberPaysWhatThePayoutsSay) {
    engine::LogCapture log;
    auto& record = *game::GameDataManager::GameData;
    const auto config = game::XmlConfigManager::Instance()->XmlConfig;
    const auto& room =
        config->PlayModeList.at(static_cast<size_t>(game::Tombstone::Instance().PlayModeId));
    const auto& chips = room.BetList();
    ASSERT_GE(chips.size(), 5u);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(Label(Tray(k) + "/Text"), game::TrayLabel(chips[static_cast<size_t>(k - 1)]));
    const int64_t start = record.PlayerChip;

    // Chips by drag (a straight up, a corner, a trio) and by tap (red, a dozen) with the
    // picked chip.
    struct Bet {
        const char* spot;
        int chip;  // tray position
        bool drag;
    };
    const std::vector<Bet> bets = {{"Straight/1_17", 2, true},
                                   {"Corner/4_13_16", 1, true},
                                   {"Trio/3_0_2_37", 1, true},
                                   {"Outside/red", 3, false},
                                   {"Outside/column_13", 3, false}};
    int64_t stake = 0, payout = 0;
    for (const Bet& b : bets) {
        SCOPED_TRACE(b.spot);
        const std::string key = std::string(b.spot).substr(std::string(b.spot).find('/') + 1);
        if (b.drag) {
            ASSERT_TRUE(session_->Drag(Tray(b.chip), Spot(b.spot)));
            session_->Frames(1);
        } else {
            ASSERT_TRUE(session_->Tap(Tray(b.chip)));  // a short press picks the chip
            TapBeside(Spot(b.spot));
            Shot("table_tap_" + key);  // the spot's squares light for half a second
        }
        Node* stack = World::Find("Canvas/MoveLayer/stack_" + key);
        ASSERT_NE(stack, nullptr) << "no stack";
        const auto at = stack->rect().ScreenCenter(),
                   want = World::Find(Spot(b.spot))->rect().ScreenCenter();
        EXPECT_NEAR(at.x, want.x, 1.0f);
        EXPECT_NEAR(at.y, want.y, 1.0f);
        const int32_t amount = chips[static_cast<size_t>(b.chip - 1)];
        stake += amount;
        if (game::CheckBetWin(game::CalcClickArea(key), 17))
            payout += int64_t{game::CalcPayout(key, config->BetRewardList)} * amount;
    }
    EXPECT_EQ(Label("Canvas/TableParent/betInfo/betText"), game::TotalBetText(stake));
    session_->Wait(1.5);  // the amount labels fade, the balance rolls down
    ASSERT_NE(game::ChipInfo::Instance, nullptr);
    ASSERT_NE(game::ChipInfo::Instance->ChipText, nullptr);
    EXPECT_EQ(game::ChipInfo::Instance->ChipText->text,
              game::ExtensionHelper::NormalChipString(start - stake))
        << "the balance display shows the chips on the table as spent";
    Shot("table_bets");

    engine::GetRandom().ForceNext(17);
    ASSERT_TRUE(
        World::Find("Canvas/TableParent/spinBtn")->GetComponent<engine::Button>()->interactable);
    ASSERT_TRUE(session_->Tap("Canvas/TableParent/spinBtn"));
    EXPECT_EQ(record.PlayerChip, start - stake);
    session_->Wait(3.0);
    Shot("table_midspin");
    session_->Wait(3.2);  // the wheel stops, the label pops up
    Shot("table_result");
    session_->Wait(2.0);  // settled: the losers slide away, the payout chips fly in
    Shot("table_settling");
    session_->Wait(4.0);  // past the winners' flight to the balance and the tray's reopening
    Shot("table_after");

    EXPECT_EQ(record.PlayerChip, start - stake + payout);
    EXPECT_GT(payout, 0);
    for (const Bet& b : bets) {
        const std::string key = std::string(b.spot).substr(std::string(b.spot).find('/') + 1);
        EXPECT_EQ(World::Find("Canvas/MoveLayer/stack_" + key), nullptr) << key;
    }
    for (const auto& line : log.lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// A finger whose last moves arrive in the frame it lifts (a quick flick, or a slow browser
// frame) drops the chip where it left the screen, not where the previous frame saw it.
TEST_F(ShippedTable, AChipLandsWhereTheFingerLiftsEvenInTheSameFrame) {
    const auto from = World::Find(Tray(2))->rect().ScreenCenter();
    const auto to = World::Find(Spot("Outside/red"))->rect().ScreenCenter();
    const engine::Vector2 half{(from.x + to.x) / 2, from.y + 40};
    engine::Input::QueuePointerDown(from);
    session_->Frames(1);
    engine::Input::QueuePointerMove(half);
    session_->Frames(1);
    engine::Input::QueuePointerMove(to);
    engine::Input::QueuePointerUp(to);
    session_->Frames(2);
    Node* stack = World::Find("Canvas/MoveLayer/stack_red");
    ASSERT_NE(stack, nullptr) << "nothing placed on red";
    const auto at = stack->rect().ScreenCenter();
    EXPECT_NEAR(at.x, to.x, 1.0f);
    EXPECT_NEAR(at.y, to.y, 1.0f);
}

// A window resized while the table is open (a browser window from the phone's shape to a
// tablet's and back): the board, the tray and the drag chips follow the screen's shape, the
// stacks already placed stay on their spots, and a drag after the resize still lands where the
// finger lets go.
class ShippedTableOnPhone : public ShippedTable {
  protected:
    ShippedTableOnPhone() { width_ = 2340, height_ = 1080; }
};

TEST_F(ShippedTableOnPhone, TheTableFollowsAResizedWindow) {
    ASSERT_TRUE(session_->Drag(Tray(2), Spot("Straight/1_17")));
    session_->Frames(1);
    ASSERT_TRUE(session_->Tap(Tray(3)));
    TapBeside(Spot("Outside/red"));
    std::vector<std::string> stacks = {"Straight/1_17", "Outside/red"};
    const auto onSpots = [&] {
        for (const std::string& spot : stacks) {
            SCOPED_TRACE(spot);
            Node* stack = World::Find("Canvas/MoveLayer/stack_" + spot.substr(spot.find('/') + 1));
            ASSERT_NE(stack, nullptr);
            const auto at = stack->rect().ScreenCenter(),
                       want = World::Find(Spot(spot))->rect().ScreenCenter();
            EXPECT_NEAR(at.x, want.x, 1.0f);
            EXPECT_NEAR(at.y, want.y, 1.0f);
        }
    };
    onSpots();
    struct Shape {
        int w, h;
        const char* drag;  // a spot a chip is dragged onto after the resize
    } shapes[] = {{2048, 1536, "Straight/1_20"},
                  {2340, 1080, "Straight/1_5"},
                  {1280, 720, "Straight/1_32"},
                  {2048, 1536, "Outside/black"}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
        session_->Resize(shape.w, shape.h);
        session_->Wait(1.5);  // past the tray chips' hop after the last bet
        onSpots();
        for (const char* column : {"Outside/column_1", "Outside/column_13", "Outside/column_25"}) {
            const engine::Rect r = World::Find(Spot(column))->rect().ScreenRect();
            EXPECT_GE(r.x, -0.5f) << column;
            EXPECT_LE(r.xMax(), shape.w + 0.5f) << column;
        }
        for (int k = 1; k <= 5; ++k) {
            const auto tray = World::Find(Tray(k))->rect().ScreenCenter(),
                       drag = World::Find("Canvas/MoveLayer/" + std::to_string(k) + "chip")
                                  ->rect()
                                  .ScreenCenter();
            EXPECT_NEAR(drag.x, tray.x, 1.0f) << k;
            EXPECT_NEAR(drag.y, tray.y, 1.0f) << k;
        }
        ASSERT_TRUE(session_->Drag(Tray(1), Spot(shape.drag)));
        session_->Frames(1);
        stacks.push_back(shape.drag);
        onSpots();
    }
}

}  // namespace
