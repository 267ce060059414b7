// The comfort switches of the settings dialog (buttons 8, 9, 10): each shows its state on its
// switch and in words, reaches the stored record at once, and redraws what is open (a board
// cell with a high-contrast picture and a larger number, as on the table).
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"
#include "game/ui/ComfortLook.h"
#include "game/ui/DialogPanel.h"

namespace {

class ComfortSwitchesTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::SetKeyValueStore(engine::SqliteKeyValueStore::MemoryOnly());
    }
    void TearDown() override {
        engine::SetKeyValueStore(nullptr);
        MenuTest::TearDown();
    }
    static std::optional<game::GameData> Stored() {
        return game::SaveDataHelper::Get<game::GameData>(game::GameDataManager::DataKey);
    }
};

TEST_F(ComfortSwitchesTest, EachSwitchShowsItsStateIsSavedAtOnceAndRedrawsTheTable) {
    // A cell of the board, open under the dialog.
    engine::Node* cell = engine::Node::Create("cell", canvas_);
    auto* picture = cell->AddComponent<engine::Image>();
    picture->sprite = "Textures/Table/cell_red";
    cell->AddComponent<game::ComfortLook>()->contrastSprite = "Textures/Table/hc/cell_red";
    engine::Node* number = engine::Node::Create("Text", cell);
    auto* digits = number->AddComponent<engine::Text>();
    digits->fontSize = 26;
    number->AddComponent<game::ComfortLook>()->largeFontSize = 34;

    auto* settings = game::DialogPanel::Open<game::SettingPanel>(game::SettingPanel::Path);
    ASSERT_NE(settings, nullptr);
    Frame();
    struct Case {
        int button;
        bool game::GameData::*flag;
        engine::Image* game::SettingPanel::*image;
        engine::Text* game::SettingPanel::*state;
        const char* sprite;  // the cell's picture while on
        int size;            // the number's size while on
    } cases[] = {
        {8, &game::GameData::ReducedMotion, &game::SettingPanel::MotionImage,
         &game::SettingPanel::MotionText, "Textures/Table/cell_red", 26},
        {9, &game::GameData::HighContrast, &game::SettingPanel::ContrastImage,
         &game::SettingPanel::ContrastText, "Textures/Table/hc/cell_red", 26},
        {10, &game::GameData::LargerNumbers, &game::SettingPanel::NumbersImage,
         &game::SettingPanel::NumbersText, "Textures/Table/cell_red", 34},
        // Quick spin changes nothing drawn: the table's next round is the short one.
        {11, &game::GameData::QuickSpin, &game::SettingPanel::QuickSpinImage,
         &game::SettingPanel::QuickSpinText, "Textures/Table/cell_red", 26},
    };
    for (const Case& c : cases) {
        engine::Image* image = settings->*c.image;
        engine::Text* state = settings->*c.state;
        ASSERT_TRUE(image && state) << c.button;
        EXPECT_EQ(image->sprite, "Textures/Dialog/toggle_off") << c.button;
        EXPECT_EQ(state->text, "Off") << c.button;

        settings->OnClick(c.button);
        EXPECT_TRUE(Record().*c.flag) << c.button;
        auto stored = Stored();
        ASSERT_TRUE(stored) << c.button;
        EXPECT_TRUE((*stored).*c.flag) << c.button;
        EXPECT_EQ(image->sprite, "Textures/Dialog/toggle_on") << c.button;
        EXPECT_EQ(state->text, "On") << c.button;
        EXPECT_EQ(picture->sprite, c.sprite) << c.button;
        EXPECT_EQ(digits->fontSize, c.size) << c.button;

        settings->OnClick(c.button);
        EXPECT_FALSE(Record().*c.flag) << c.button;
        EXPECT_FALSE((*Stored()).*c.flag) << c.button;
        EXPECT_EQ(image->sprite, "Textures/Dialog/toggle_off") << c.button;
        EXPECT_EQ(state->text, "Off") << c.button;
        EXPECT_EQ(picture->sprite, "Textures/Table/cell_red") << c.button;
        EXPECT_EQ(digits->fontSize, 26) << c.button;
    }
    // A record with the switches already on opens the dialog showing them.
    settings->Close();
    Frame();
    Record().HighContrast = true;
    settings = game::DialogPanel::Open<game::SettingPanel>(game::SettingPanel::Path);
    Frame();
    EXPECT_EQ(settings->ContrastText->text, "On");
    EXPECT_EQ(settings->MotionText->text, "Off");
}

}  // namespace
