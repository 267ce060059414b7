// The dialogs of the menu, the levels and the table's side panels, opened over a scene as
// their callers open them: settings, level-up (paid at open, rate-us after), level tip, the
// level bar's sparkle, several levels in one go, history and pay table with the back key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/Image.h"
#include "game/menu/LanguageBtn.h"
#include "game/rewards/LevelTipPanel.h"
#include "game/rewards/LevelUpPanel.h"
#include "game/rewards/LevelUpRule.h"
#include "game/rewards/LevelUpShow.h"
#include "game/table/HistoryPanel.h"
#include "game/table/PayTablePanel.h"
#include "game/ui/DialogPanel.h"
#include "game/ui/LevelInfo.h"

namespace {

// Opens each dialog over a scene, drives it through its click handlers or the back key, and reads
// the outcome from the player record, the node tree and the time scale. Configuration and record
// are set before the dialog opens, because rewards and texts are worked out from them. Closing is
// followed by a frame before a test looks for the panel again. Settings, level tip, history and
// pay table are modal and answer the back key themselves, while the level-up dialog leaves time
// running and hands control on through a callback.
class DialogTest : public MenuTest {
  protected:
    template <class T>
    T* Open(const char* path) {
        T* panel = game::DialogPanel::Open<T>(path);
        // One frame runs before the caller looks at the panel. A null panel is passed on, so tests
        // check the result before relying on it.
        Frame();
        return panel;
    }
    // Levels 1-3 need 10 each; only level 3 pays (2000).
    void ShortCurve() {
        auto& config = EditConfig();
        // With 10 per level, 30 points at level 1 carry the player through 2 and 3 to 4 and leave
        // 0.
        config.LevelExp->LevelItemList = {{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}};
        config.LevelExp->Formula = 5;
        config.LevelExp->Interval = 0;
        // Levels 2 and 4 have no entry, so reaching them gives a reward of 0 and the badge instead
        // of the dialog.
        config.LevelReward->LevelRewardItemList = {{3, 2000}, {40, 1}};
    }
    static std::string TextAt(const std::string& path) {
        engine::Node* n = Find(path);
        // A missing node yields a text holding its path, so a failed comparison names what was not
        // found. A node that is found must carry a Text.
        return n ? n->GetComponent<engine::Text>()->text : "<missing " + path + ">";
    }
};

TEST_F(DialogTest, SettingsRatePaysOnceAndOpensTheStoreEachTime) {
    auto* settings = Open<game::SettingPanel>(game::SettingPanel::Path);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(BackKeys().back(), "SettingPanel");
    EXPECT_EQ(engine::Time::timeScale, 0);
    const int64_t before = Record().PlayerChip;
    // SettingPanel picks its action by button number: 1 is music, 2 sound, 3 the language chooser,
    // 5 rating and 7 the tutorial. The second press must open the store again without adding the
    // reward a second time.
    settings->OnClick(5);
    settings->OnClick(5);
    EXPECT_EQ(Record().PlayerChip, before + config_->RateUsReward);
    EXPECT_TRUE(Record().IsRateUs);
    EXPECT_EQ(links_->Opened().size(), 2u);

    settings->OnClick(1);
    EXPECT_FALSE(Record().IsMusicOpen);
    EXPECT_EQ(settings->MusicImage->sprite, "Textures/Setting/sp_music_off");
    settings->OnClick(2);
    EXPECT_FALSE(Record().IsSoundOpen);
    EXPECT_EQ(settings->SoundImage->sprite, "Textures/Setting/sp_sound_off");

    back_->OnBackKey();
    Frame();
    EXPECT_FALSE(IsOpen("SettingPanel"));
    // Opening set the time scale to 0, so closing has to restore it or the game would stay frozen.
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(DialogTest, LanguageChooserSwitchesOnlyToAnotherLanguage) {
    auto* settings = Open<game::SettingPanel>(game::SettingPanel::Path);
    settings->OnClick(3);
    Frame();
    ASSERT_TRUE(settings->LanguageChangeObj->activeSelf());
    std::map<std::string, game::LanguageBtn*> buttons;
    for (auto* b : game::LanguageBtn::All())
        buttons[std::string(game::SupportLanguageName(b->Language))] = b;
    // The map is keyed by language name, so two buttons for one language would collapse into one
    // entry and fail this count.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(buttons["English"]->SelectImage->activeSelf());

    // The language in use: the chooser closes, nothing else changes.
    buttons["English"]->OnClick();
    EXPECT_FALSE(settings->LanguageChangeObj->activeSelf());
    EXPECT_EQ(Record().Language, "English");

    // The click on the current language closed the chooser, so it is opened again before another
    // choice.
    settings->OnClick(3);
    Frame();
    buttons["Chinese"]->OnClick();
    // No frame runs between the click and these checks, so record, flag, selection marks and the
    // labels of the open panel must all change within OnClick.
    EXPECT_EQ(Record().Language, "Chinese");
    EXPECT_FALSE(settings->LanguageChangeObj->activeSelf());
    EXPECT_EQ(settings->CountryImage->sprite, "Textures/Setting/Chinese");
    EXPECT_TRUE(buttons["Chinese"]->SelectImage->activeSelf());
    EXPECT_FALSE(buttons["English"]->SelectImage->activeSelf());
    EXPECT_EQ(TextAt("Canvas/SettingPanel/panel/music/label"), "音乐");
}

TEST_F(DialogTest, ReplayingTheTutorialKeepsTheRecordsStage) {
    Record().TutorialIndex = 23;
    // The running stage in Tombstone is separate from the stage in the record. Replay resets only
    // the first, so a player at stage 23 does not lose their progress; 9 is there to make the
    // reset to 0 visible.
    game::Tombstone::Instance().TutorialIndex = 9;
    auto* settings = Open<game::SettingPanel>(game::SettingPanel::Path);
    settings->OnClick(7);
    Frames(2);
    EXPECT_EQ(game::Tombstone::Instance().TutorialIndex, 0);
    EXPECT_EQ(Record().TutorialIndex, 23);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "TutorialScene");
}

TEST_F(DialogTest, LevelUpDialogPaysAtOnceThenRunsTheNextPassAndAsksForARating) {
    ShortCurve();
    // The level is set directly, without earning experience: the dialog takes its reward from the
    // level already reached, and level 3 pays 2000.
    Record().PlayerLevel = 3;
    const int64_t before = Record().PlayerChip;
    int next = 0;
    auto* panel = game::LevelUpPanel::Open([&] { ++next; });
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Record().PlayerChip, before + 2000) << "credited when it opens";
    EXPECT_EQ(panel->rewardchip, 2000);
    EXPECT_EQ(panel->RewardText->text, "2000") << "the plain number";
    EXPECT_EQ(game::LevelUpPanel::Instance, panel);
    EXPECT_EQ(engine::Time::timeScale, 1) << "the game runs on under it";
    Frames(60);  // its show runs on real time
    back_->OnBackKey();
    Frame();
    // The callback runs on closing, not on opening, and exactly once; the next level's pass
    // depends on it.
    EXPECT_EQ(next, 1);
    EXPECT_TRUE(IsOpen("RateUsPanel")) << "not rated yet";
    EXPECT_EQ(Record().PlayerChip, before + 2000) << "paid once";

    Record().IsRateUs = true;
    // The first rating dialog must be gone, or the last check would find it instead of a new one.
    Find("Canvas/RateUsPanel")->GetComponent<game::DialogPanel>()->Close();
    Frame();
    // A null callback is allowed: there is then no further pass to run on closing.
    game::LevelUpPanel::Open(nullptr);
    Frame();
    back_->OnBackKey();
    Frame();
    EXPECT_FALSE(IsOpen("RateUsPanel"));
}

TEST_F(DialogTest, ThreeLevelsAtOnceShowBadgeDialogBadgeInTurn) {
    ShortCurve();
    Record().TutorialIndex = 23;
    OpenMenu();
    // Level and experience are set after the menu has opened, so the only level-ups are those
    // started by Run below.
    Record().PlayerLevel = 1;
    Record().PlayerExp = 30;
    engine::Node* badgeNode = Find("Canvas/LevelInfo");
    std::vector<std::string> seen;
    // Run raises one level, calls this with its reward, and goes on only when next is called.
    // Moving next into the pass lets the badge or dialog decide when that happens.
    game::LevelUpRule::Run([&](int32_t reward, std::function<void()> next) {
        seen.push_back(reward > 0 ? "dialog" : "badge");
        game::ShowLevelUpPass(reward, badgeNode, std::move(next));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"badge"}));
    EXPECT_EQ(Record().PlayerLevel, 2) << "the next pass waits for the badge";
    Frames(40);  // the badge turns for 0.85 s
    EXPECT_EQ(seen, (std::vector<std::string>{"badge", "dialog"}));
    ASSERT_TRUE(IsOpen("LevelUpPanel"));
    EXPECT_EQ(Record().PlayerLevel, 3);
    // Closing the dialog starts the third pass and also opens the rating dialog, which stays open
    // while the last badge turns.
    game::LevelUpPanel::Instance->OnBtnClick(0);
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"badge", "dialog", "badge"}));
    EXPECT_TRUE(IsOpen("RateUsPanel"));
    Frames(40);
    EXPECT_EQ(Record().PlayerLevel, 4);
    // Three levels at 10 each use up all 30 points, so no fourth pass follows.
    EXPECT_EQ(Record().PlayerExp, 0);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(DialogTest, LevelTipShowsWhatIsMissingAndTheNextReward) {
    auto& config = EditConfig();
    // Level 7 needs 100 and the player has 40, so the tip must name the missing 60.
    config.LevelExp->LevelItemList[7].Exp = 100;
    Record().PlayerLevel = 7;
    Record().PlayerExp = 40;
    auto* tip = Open<game::LevelTipPanel>(game::LevelTipPanel::Path);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->NextLevelText->text, "8");
    EXPECT_NE(tip->ExpTipText->text.find("60"), std::string::npos) << tip->ExpTipText->text;
    int32_t chips = 0;
    game::Tombstone::Instance().GetNextLevelReward(7, chips);
    // Below 1000 a shortened number could look the same as the plain one, and the next check would
    // prove nothing.
    ASSERT_GE(chips, 1000);
    EXPECT_EQ(tip->ChipCounText->text, std::to_string(chips)) << "the plain number";
    EXPECT_EQ(engine::Time::timeScale, 0);
    back_->OnBackKey();
    Frame();
    EXPECT_FALSE(IsOpen("LevelTipPanel"));
}

TEST_F(DialogTest, TheSparkleNeedsMoreThanFifteenPercent) {
    Record().TutorialIndex = 23;
    OpenMenu();
    auto* bar = Find("Canvas/LevelInfo")->GetComponent<game::LevelInfo>();
    struct Case {
        float fill;
        // The limit itself, 0.15, gives no sparkle. The case that does comes last, so that there
        // is a sparkle left to time out after the loop.
        bool sparkle;
    } cases[] = {{0.15f, false}, {0.16f, true}};
    for (const Case& c : cases) {
        bar->LevelParticleMeteor->SetActive(false);
        bar->LevelBar->fillAmount = c.fill;
        bar->AddExpEffect();
        EXPECT_EQ(bar->LevelParticleMeteor->activeSelf(), c.sparkle) << c.fill;
    }
    Frames(70);  // two seconds later it goes
    EXPECT_FALSE(bar->LevelParticleMeteor->activeSelf());
}

TEST_F(DialogTest, SidePanelsCloseOnTheBackKeyAndLeaveTheTableAlone) {
    auto& spins = game::Tombstone::Instance().HistorySpinList[1];
    // Both numbers come up five times, and 17 is expected ahead of 8 in the hot list. The spins
    // are stored under index 1, which must match the PlayModeId set next.
    spins = {17, 8, 17, 8, 17, 8, 17, 8, 17, 8};
    game::Tombstone::Instance().PlayModeId = 1;
    auto* history = Open<game::HistoryPanel>(game::HistoryPanel::Path);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(TextAt("Canvas/HistoryPanel/panel/numbers/hot/hot0/Text"), "17");
    EXPECT_EQ(TextAt("Canvas/HistoryPanel/panel/numbers/hot/hot1/Text"), "8");
    EXPECT_EQ(history->NumberHistoryList[8], 5);
    EXPECT_EQ(history->NormalNumberTextList[17]->text, "5");
    EXPECT_EQ(engine::Time::timeScale, 0);
    back_->OnBackKey();
    Frame();
    EXPECT_FALSE(IsOpen("HistoryPanel"));
    // The counter stays at 0 because the panel used up the back key; otherwise the same press
    // would also act on the scene below.
    EXPECT_EQ(sceneBacks_, 0);

    auto* pays = Open<game::PayTablePanel>(game::PayTablePanel::Path);
    ASSERT_NE(pays, nullptr);
    int rows = 0;
    // Only active children count as rows, so a hidden one does not disturb the total.
    for (const auto& child : pays->Contect->children())
        rows += child->activeSelf();
    EXPECT_EQ(rows, 19);
    // Rows are 40 apart and the first sits at -30, which puts row 5 at -230.
    EXPECT_EQ(pays->Contect->Find("row5")->rect().localPosition().y, -40 * 5 - 30);
    EXPECT_EQ(TextAt("Canvas/PayTablePanel/panel/view/viewport/content/row0/bet"), "Straight Up");
    back_->OnBackKey();
    Frame();
    EXPECT_FALSE(IsOpen("PayTablePanel"));
    EXPECT_EQ(sceneBacks_, 0);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
