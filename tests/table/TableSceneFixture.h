/*
 * Builds one complete table per test and then lets the test act on it only as a player would,
 * through queued taps and drags followed by rendered frames. Opening puts the configuration, the
 * record and the ledger in place first, builds the node tree second and runs frames last, because
 * the table reads all of them when it starts. These three and the audio output are process-wide,
 * so they are replaced on opening and cleared again at the end of a test. The driving helpers find
 * nodes by path, so the names and parents given while building are part of the contract.
 */
#pragma once
// A playable table built in code on a headless session: every spot of our layout (by bet
// key, on a grid), the highlight squares, the tray and drag chips, the buttons, the wheel with
// its ball, a room with chips 10, 50, 100, 500, 1000 and a limit of 5000, the standard payout
// table, a fresh record and ledger, and the sounds recorded. Tests drive it with taps and drags
// on the virtual clock and fix the next winning number through the engine's random seam.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/HeadlessSession.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/rules/BetLayout.h"
#include "game/rules/Wheel.h"
#include "game/shell/FairSeeds.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/XmlConfigManager.h"
#include "game/table/BasePlayerScene.h"
#include "game/table/BetInfo.h"
#include "game/table/PlayScene.h"
#include "game/ui/AudioSource.h"
#include "game/ui/ChipInfo.h"

namespace p38test {

// The table under test; counts the notices instead of needing the dialog layouts.
class TestTable : public game::PlayScene {
  public:
    // Notice types in the order they were raised; a spin refused for lack of chips leaves {1}.
    std::vector<int> alerts;
    void ShowAlert(int type) override { alerts.push_back(type); }
};

class TableTest : public ::testing::Test {
  public:
    // Public so that test files can also read it outside the fixture, as a constant at namespace
    // scope.
    static constexpr int64_t kStartChips = 10000;

  protected:
    void SetUp() override { Open(1280, 720); }

    // May be called again within a test for another screen size or chip list. `bets` holds the
    // chip values joined by underscores, in tray order: with the default, tray chip 3 is worth
    // 100.
    void Open(int width, int height, const std::string& bets = "10_50_100_500_1000") {
        // The old session must be gone before the next one is constructed; the assignment alone
        // would create the new one while the old still lives.
        session_.reset();
        session_ = std::make_unique<engine::HeadlessSession>(width, height);
        engine::GetRandom().Seed(77);
        recorder_ = std::make_unique<engine::RecordingAudioPlayer>(engine::Resources::Root());
        // The output is a plain pointer to what `recorder_` owns, so it has to be set anew
        // whenever the recorder is replaced.
        game::AudioSource::SetOutput(recorder_.get());

        auto config = std::make_shared<game::XmlConfig>();
        // Two rooms that differ only in their id, each at the list position equal to its id. The
        // ledger is set to room 1 below, which is why tests read its history at index 1.
        for (int32_t id = 0; id < 2; ++id) {
            game::PlayMode room;
            room.Id = id;
            room.Bets = bets;
            room.MinBet = 10;
            room.MaxBet = 5000;
            config->PlayModeList.push_back(room);
        }
        // Payouts include the stake: 50 on a straight number brings back 36 * 50 = 1800, and 100
        // on red brings back 200, a gain of 100.
        for (auto [action, payout] : std::vector<std::pair<const char*, int>>{{"1_", 36},
                                                                              {"2_", 18},
                                                                              {"3_", 12},
                                                                              {"4_", 9},
                                                                              {"5_", 7},
                                                                              {"6_", 6},
                                                                              {"column_", 3},
                                                                              {"row_", 3},
                                                                              {"18_", 2},
                                                                              {"even", 2},
                                                                              {"odd", 2},
                                                                              {"red", 2},
                                                                              {"black", 2}}) {
            game::BetReward r;
            r.Action = action;
            r.Payout = payout;
            config->BetRewardList.push_back(r);
        }
        game::LevelExp levels;
        levels.Interval = 500;
        levels.Formula = 3;
        // Experience thresholds: a level 1 record with 39 points that gains one reaches the second
        // entry, 40, and becomes level 2 with its points back at 0.
        for (int32_t exp : {20, 40, 70})
            levels.LevelItemList.push_back({0, exp});
        config->LevelExp = levels;
        game::LevelReward rewards;
        rewards.Interval = 5;
        rewards.Formula = 50;
        rewards.RewardChip = 100000;
        rewards.LevelRewardItemList = {{3, 2000}};
        config->LevelReward = rewards;
        // One entry per status with ids counting up from 0, the same order as the record's list
        // below. The lowest goal, a million, lies far above the winnings of a test round such as
        // 3600.
        for (int32_t i = 0; i < game::kAchievementStatusCount; ++i) {
            game::AchievementInfo info;
            info.Id = i;
            info.Goal = "1000000_2000000_3000000";
            info.GoalReward = "1_2_3";
            config->AchievementInfoList.push_back(info);
        }
        game::XmlConfigManager::Instance()->XmlConfig = config;

        auto record = std::make_unique<game::GameData>();
        record->DataId = "table-test";
        record->PlayerChip = kStartChips;
        // The record starts with all twenty flags false and every achievement counter at zero, so
        // a test can compare counters with absolute values.
        record->GroupFinishList.assign(20, false);
        for (int32_t i = 0; i < game::kAchievementStatusCount; ++i)
            record->AchieveCompleteInfoList.push_back({i, 0.0f, 0, 0});
        // A fixed seed pair: the rounds drawn at a fresh table are the same at every run.
        game::SeedPair pair;
        pair.ServerSeed = game::HexText(game::FairSeeds::Sha256("table-test"));
        // The commitment is the hash of the server seed's hex text, not of its raw bytes, so the
        // seed has to be filled in first.
        pair.Commitment = game::HexText(game::FairSeeds::Sha256(pair.ServerSeed));
        pair.ClientSeed = "table-test";
        record->FairSeedPair = pair;
        game::GameDataManager::GameData = std::move(record);
        ledger().Reset();
        // Set after the reset, so that the table opens in room 1 whatever the reset does to the
        // ledger.
        ledger().PlayModeId = 1;

        BuildScene();
        session_->Frames(2);  // Start: the table opens
        // A failure here during SetUp makes GoogleTest skip the test body, so no test drives a
        // table that did not open.
        ASSERT_EQ(game::BasePlayerScene::Instance, table_);
    }

    void TearDown() override {
        // The session goes first, while the audio output, ledger, record and configuration that
        // its scene uses still exist. The output is then detached before the recorder is destroyed
        // along with the fixture.
        session_.reset();
        game::AudioSource::SetOutput(nullptr);
        ledger().Reset();
        game::GameDataManager::GameData.reset();
        game::XmlConfigManager::Instance()->XmlConfig.reset();
    }

    // `pos` is relative to the parent, so children of the tray or the wheel are placed from there
    // and not from the canvas centre.
    static engine::Node* Make(const std::string& name, engine::Node* parent, engine::Vector2 pos,
                              engine::Vector2 size = {40, 40}) {
        engine::Node* n = engine::Node::Create(name, parent);
        n->rect().anchoredPosition = pos;
        n->rect().sizeDelta = size;
        return n;
    }
    // Puts the text on a new child node rather than on `parent` itself: AddText(chip) gives
    // chip/Text.
    static engine::Text* AddText(engine::Node* parent, const std::string& name = "Text") {
        engine::Node* n = Make(name, parent, {0, 0});
        return n->AddComponent<engine::Text>();
    }

    // A spot's centre on the layout grid (layout units from the canvas centre).
    static engine::Vector2 SpotPos(size_t i) {
        // Rows of 36, 30 units apart: spot 40 is column 4 of row 1, at (-480, 270). Spots are 28
        // wide, which leaves a gap of 2 so that neighbours never overlap.
        return {-600.f + 30.f * static_cast<float>(i % 36),
                300.f - 30.f * static_cast<float>(i / 36)};
    }

    // Only creates nodes, taking the configuration and record as they are, so a test can destroy
    // the roots and call it again to open a second table on the same record. Frames must run
    // afterwards before the table can be used.
    virtual void BuildScene() {
        engine::Node* canvas = engine::Node::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        Make("bg", canvas, {0, 0}, {1280, 720});
        engine::Node* tableNode = Make("TableParent", canvas, {0, 0}, {1280, 720});
        // Highlight squares for every mask name any spot or result can light.
        std::set<std::string> masks;
        // Many spots light the same square, and the set keeps one node for each name.
        for (const std::string& key : game::Wheel::American().LayoutKeys()) {
            for (const std::string& m : game::CalcClickArea(key))
                masks.insert(m);
        }
        engine::Node* maskLayer = Make("MaskLayer", tableNode, {0, 0});
        for (const std::string& m : masks)
            Make(m, maskLayer, {0, 0}, {10, 10})->AddComponent<engine::Image>();
        engine::Node* colliders = Make("ColliderLayer", tableNode, {0, 0});
        engine::Node* group = Make("spots", colliders, {0, 0});
        const auto& keys = game::Wheel::American().LayoutKeys();
        for (size_t i = 0; i < keys.size(); ++i) {
            engine::Node* spot = Make(keys[i], group, SpotPos(i), {28, 28});
            spot->AddComponent<engine::Image>();
            spot->AddComponent<engine::BoxCollider>();
            auto* b = spot->AddComponent<engine::Button>();
            // Captures the fixture and reads `table_` at the click, since the table component is
            // created only at the end of this method.
            b->onClick.AddListener([this] { table_->OnBetClick(); });
        }
        for (auto [name, index] : std::vector<std::pair<const char*, int>>{
                 {"rebetBtn", 8}, {"spinBtn", 7}, {"clearbetBtn", 9}}) {
            // Buttons sit 80 apart by index: 7 at x 400, 8 at 480, 9 at 560. The index is also the
            // value handed to the table on a click.
            engine::Node* btn = Make(
                name, tableNode, {400.f + 80.f * static_cast<float>(index - 7), -300}, {70, 50});
            btn->AddComponent<engine::Image>();
            // `index` is captured by value because the pair it comes from is gone after the loop.
            btn->AddComponent<engine::Button>()->onClick.AddListener(
                [this, index] { table_->OnBaseClick(index); });
        }
        engine::Node* tray = Make("chipBg", tableNode, {-200, -150}, {600, 100});
        // Chips are numbered from 1, at x -150 for the first up to 210 for the fifth, inside a
        // tray that reaches 300 to either side.
        for (int i = 1; i <= 5; ++i) {
            engine::Node* chip =
                Make(std::to_string(i) + "chip", tray, {-240.f + 90.f * i, 0}, {70, 70});
            chip->AddComponent<engine::Image>();
            chip->AddComponent<engine::BoxCollider>();
            AddText(chip);
            if (i == 1) Make("selectBg", chip, {0, 0}, {80, 80})->AddComponent<engine::Image>();
        }
        // Has exactly the tray's place and size; the tests take it as hidden when the tray is open
        // for betting.
        Make("chipBgMask", tableNode, {-200, -150}, {600, 100});
        Make("notEnoughTips", tableNode, {0, 60}, {200, 60});
        AddText(Make("betInfo", tableNode, {0, -200}), "betText");
        engine::Node* history = Make("HistoryLayer", tableNode, {500, 0});
        for (int i = 0; i < 5; ++i)
            AddText(Make("History" + std::to_string(i), history, {0, 30.f * i}));
        engine::Node* wheel = Make("wheel", tableNode, {300, 100}, {420, 420});
        engine::Node* front = Make("Front", wheel, {0, 0}, {420, 420});
        // The wheel covers x 90 to 510 and y -110 to 310, and so the right-hand columns of the
        // spot grid. Its picture must not take the taps meant for those spots.
        front->AddComponent<engine::Image>()->raycastTarget = false;
        engine::Node* ball = Make("Ball", wheel, {0, 0}, {20, 360});
        // With a negative pivot the ball turns about a point 0.3 * 360 = 108 below its lower edge,
        // so its far end circles at 468. By the time it has landed the table has raised the pivot
        // above 0.185, which brings that end in to less than 294.
        ball->rect().pivot = {0.5f, -0.3f};
        ball->rect().SetLocalPosition({-3, 5, 0});
        engine::Node* roulettebg = Make("roulettebg", wheel, {0, 0});
        AddText(Make("showresult", roulettebg, {0, 0}));
        engine::Node* label = Make("SpinResult", roulettebg, {0, 0}, {120, 120});
        label->AddComponent<engine::Image>()->raycastTarget = false;
        AddText(label);
        engine::Node* info = Make("InfoParent", canvas, {-560, 300});
        Make("backBtn", info, {0, 0});
        Make("payTableBtn", info, {60, 0});
        // The balance display the table keeps in step with the chips on it (no label here).
        engine::Node* chipInfo = Make("ChipInfo", canvas, {-500, 320}, {200, 50});
        chipInfo->AddComponent<game::ChipInfo>();
        engine::Node* placeholder = Make("MoveLayer_PlaceHolder", canvas, {0, 0}, {1, 1});

        engine::Node* moveLayer = Make("MoveLayer", canvas, {0, 0}, {1280, 720});
        for (int i = 1; i <= 5; ++i) {
            // Named like the tray chips but under another parent, so both sets must be looked up
            // by full path.
            engine::Node* chip = Make(std::to_string(i) + "chip", moveLayer, {0, 0}, {16, 16});
            engine::Node* picture = Make("chip", chip, {0, 0}, {16, 16});
            picture->AddComponent<engine::Image>()->sprite =
                "Textures/Table/chip_" + std::to_string(i);
            picture->AddComponent<engine::Button>();
            engine::Node* numbg = Make("numbg", chip, {0, 40}, {60, 24});
            AddText(numbg, "betNum");
            numbg->SetActive(false);
            // Each drag chip starts over its tray chip. This counts on the tray having no children
            // but the five chips, in order.
            chip->rect().SetPosition(tray->GetChild(i - 1)->rect().position());
        }

        // The references below are filled in before the next frame runs, so the table has them
        // when it starts.
        table_ = canvas->AddComponent<TestTable>();
        table_->Ball = ball;
        table_->Front = front;
        table_->MoveLayer_PlaceHolder = placeholder;
        table_->ChipInfo = chipInfo;
    }

    // ---- Driving ----
    std::string SpotPath(const std::string& key) const {
        return "Canvas/TableParent/ColliderLayer/spots/" + key;
    }
    std::string TrayPath(int i) const {
        return "Canvas/TableParent/chipBg/" + std::to_string(i) + "chip";
    }
    // Taps a spot beside its centre, where a stack on it does not cover it.
    void TapSpot(const std::string& key) {
        engine::Node* spot = engine::World::Find(SpotPath(key));
        ASSERT_NE(spot, nullptr) << key;
        const engine::Vector2 c = spot->rect().ScreenCenter();
        // 10 layout units from the centre is still inside the spot, whose half side is 14, but
        // beyond the 8 that a 16-wide chip reaches.
        const engine::Vector2 p{c.x + 10 * scale(), c.y + 10 * scale()};
        engine::Input::QueuePointerDown(p);
        // Press and release each get a frame of their own, so the table sees them as separate
        // events.
        session_->Frames(1);
        engine::Input::QueuePointerUp(p);
        session_->Frames(1);
    }
    // The index is the place in the tray, 1 to 5, not the chip's value.
    void PickChip(int trayIndex) {  // a short press on a tray chip selects it
        ASSERT_TRUE(session_->Tap(TrayPath(trayIndex)));
    }
    void DragChip(int trayIndex, const std::string& key) {
        ASSERT_TRUE(session_->Drag(TrayPath(trayIndex), SpotPath(key)));
        session_->Frames(1);
    }
    // The path must name an existing node; the result of the search is used at once.
    engine::Vector2 Centre(const std::string& path) const {
        return engine::World::Find(path)->rect().ScreenCenter();
    }
    // Drags the stack on `fromKey` so that its drag chip (drawn 100 above the finger) lands
    // on `to` (a screen point), or off the table when `to` is null.
    void DragStack(const std::string& fromKey, engine::Vector2 to) {
        // A bet must already lie on `fromKey`, since its stack node is the starting point.
        const engine::Vector2 start = Centre("Canvas/MoveLayer/stack_" + fromKey);
        engine::Input::QueuePointerDown(start);
        session_->Frames(1);
        // A small first move begins the drag; the distance the chip travels is counted from this
        // point, not from the press.
        const engine::Vector2 begin{start.x + 15, start.y};
        engine::Input::QueuePointerMove(begin);
        session_->Frames(1);
        // The drag chip starts 100 above the stack and follows the pointer from `begin`.
        const engine::Vector2 finger{to.x - start.x + begin.x,
                                     to.y - start.y - 100 * scale() + begin.y};
        engine::Input::QueuePointerMove(finger);
        session_->Frames(1);
        engine::Input::QueuePointerUp(finger);
        session_->Frames(2);
    }
    // Screen pixels per layout unit: with a ratio of 2, 10 units are 5 pixels.
    float scale() const { return 1.0f / table_->ratio; }
    void Spin() { ASSERT_TRUE(session_->Tap("Canvas/TableParent/spinBtn")); }
    // The number must be forced before the press, because the round's result is already drawn when
    // the press returns. 37 stands for the double zero.
    void SpinTo(int32_t number) {
        engine::GetRandom().ForceNext(number);
        Spin();
    }
    // From the press past the end of the result display (6 s, then S + 3.9 s and the rebet
    // button's closing wait at S + 4.25 s).
    void RunRound() { session_->Wait(6.0 + 5.0); }

    static game::Tombstone& ledger() { return game::Tombstone::Instance(); }
    // Refers to whichever record is current. Fetch it again after a test has replaced or reloaded
    // the record instead of keeping the reference.
    static game::GameData& record() { return *game::GameDataManager::GameData; }
    float Achieve(game::AchievementStatus s) const {
        // Uses the status value as the list index, which holds because the record's list was
        // filled in id order.
        return record().AchieveCompleteInfoList[static_cast<size_t>(s)].FinishCount;
    }
    bool Visible(const std::string& path) const {
        engine::Node* n = engine::World::Find(path);
        // False for a missing node as well as for one hidden by itself or by a parent, so false
        // alone does not prove that the node exists.
        return n && n->activeInHierarchy();
    }
    // Paths in playing order, repeats included; a test that needs the times reads the recorder
    // directly.
    std::vector<std::string> PlayedSounds() const {
        std::vector<std::string> out;
        for (const auto& p : recorder_->Played())
            out.push_back(p.path);
        return out;
    }

    // Members are destroyed in reverse order, which would take the recorder before the session;
    // the explicit reset in TearDown keeps the session first.
    std::unique_ptr<engine::HeadlessSession> session_;
    std::unique_ptr<engine::RecordingAudioPlayer> recorder_;
    // Not owned: the canvas node holds the component, so the pointer is good only while that scene
    // lives, and building again replaces it.
    TestTable* table_ = nullptr;
};

}  // namespace p38test
