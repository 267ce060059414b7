// ComfortLook: what each switch changes on a picture or a text, and that switching off brings
// back the layout's own look while a colour set by code (the history strip's) stays.
#include <gtest/gtest.h>

#include "DeviceFixture.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ComfortSettings.h"
#include "game/ui/ComfortLook.h"

namespace {

// Pure red, so that the two channels checked tell it from the usual text colours: green 0 rules
// out white and red 255 rules out black.
constexpr engine::Color kCode{255, 0, 0, 255};

class ComfortLookTest : public DeviceTest {};

TEST_F(ComfortLookTest, SwitchesChangeOnlyWhatTheLookNamesAndOffRestoresIt) {
    engine::Node* cell = engine::Node::Create("cell");
    auto* image = cell->AddComponent<engine::Image>();
    image->sprite = "Textures/Table/cell_black";
    image->color = {200, 200, 200, 255};
    cell->rect().sizeDelta = {68, 28};
    // The cell's own sprite, tint and size are set before the look is added. They are what
    // switching off has to bring back.
    auto* cellLook = cell->AddComponent<game::ComfortLook>();
    cellLook->contrastSprite = "Textures/Table/hc/cell_black";
    cellLook->contrastColor = {255, 255, 255, 255};
    cellLook->largeSize = {82, 28};

    engine::Node* label = engine::Node::Create("label");
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 19;
    text->outline = true;
    text->outlineColor = {0, 0, 0, 136};
    auto* textLook = label->AddComponent<game::ComfortLook>();
    textLook->contrastOutline = true;
    textLook->largeFontSize = 24;
    text->color = kCode;  // set by code after the layout, as the history strip does
    // This look names no larger size, so the label's width must stay as it is even with larger
    // numbers on.
    const float labelWidth = label->rect().sizeDelta.x;

    // Every row runs on the same two nodes, so each starts from the look the row before left. The
    // third row must undo contrast while enlarging, and the last must undo everything at once.
    // Reduced motion alone gives the same values as all off.
    struct Case {
        // The three values are ReducedMotion, HighContrast and LargerNumbers, in that order.
        game::ComfortSettings on;
        const char* sprite;
        uint8_t tint;
        int outlineWidth;
        uint8_t outlineAlpha;
        int size;
        float width;
    } cases[] = {
        {{true, false, false}, "Textures/Table/cell_black", 200, 1, 136, 19, 68},
        {{false, true, false}, "Textures/Table/hc/cell_black", 255, 2, 255, 19, 68},
        {{false, false, true}, "Textures/Table/cell_black", 200, 1, 136, 24, 82},
        {{true, true, true}, "Textures/Table/hc/cell_black", 255, 2, 255, 24, 82},
        {{false, false, false}, "Textures/Table/cell_black", 200, 1, 136, 19, 68},
    };
    for (const Case& c : cases) {
        cellLook->Apply(c.on);
        textLook->Apply(c.on);
        // Labels a failure with the three switches as digits, for example 010 for high contrast
        // alone.
        const std::string name = std::to_string(c.on.ReducedMotion) +
                                 std::to_string(c.on.HighContrast) +
                                 std::to_string(c.on.LargerNumbers);
        EXPECT_EQ(image->sprite, c.sprite) << name;
        EXPECT_EQ(image->color.r, c.tint) << name;
        EXPECT_TRUE(text->outline) << name;
        EXPECT_EQ(text->outlineWidth, c.outlineWidth) << name;
        EXPECT_EQ(text->outlineColor.a, c.outlineAlpha) << name;
        EXPECT_EQ(text->fontSize, c.size) << name;
        EXPECT_EQ(cell->rect().sizeDelta.x, c.width) << name;
        EXPECT_EQ(label->rect().sizeDelta.x, labelWidth) << name;  // no larger size: kept
        // The look has no setting for the text's colour, so no switch may touch it, not even when
        // contrast changes the outline around it.
        EXPECT_EQ(text->color.r, kCode.r) << name;
        EXPECT_EQ(text->color.g, kCode.g) << name;
    }
}

TEST_F(ComfortLookTest, TheRecordsSwitchesApplyWhenTheNodeWakesAndWhenTheyChange) {
    Record().LargerNumbers = true;
    engine::Node* hidden = engine::Node::Create("hidden");
    // Switched off before the components are added, so the look cannot wake early. The record
    // already asks for larger numbers, yet the size stays 26 until the node becomes active.
    hidden->SetActive(false);
    auto* text = hidden->AddComponent<engine::Text>();
    text->fontSize = 26;
    auto* look = hidden->AddComponent<game::ComfortLook>();
    look->largeFontSize = 34;
    EXPECT_EQ(text->fontSize, 26) << "not awake yet";
    hidden->SetActive(true);
    EXPECT_EQ(text->fontSize, 34);
    Record().LargerNumbers = false;
    // Writing the record's field alone tells nobody. Changed() is the signal on which awake looks
    // read the switches again, here going from 34 back to 26.
    game::ComfortSettings::Changed();
    EXPECT_EQ(text->fontSize, 26);
    // Gone, it no longer listens.
    engine::Destroy(hidden);
    // Destroyed nodes are removed towards the end of a frame, so one has to pass before the look
    // is really gone.
    Frame();
    Record().LargerNumbers = true;
    // No expectation follows, because the call itself is the test: a look still listening would be
    // reached here after its node was destroyed.
    game::ComfortSettings::Changed();
}

}  // namespace
