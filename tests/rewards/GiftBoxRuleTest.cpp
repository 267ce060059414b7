// How counted spins become gift-box chips, and the configuration element that prices them.
#include <gtest/gtest.h>

#include "game/rewards/GiftBoxRule.h"
#include "game/shell/GameData.h"
#include "game/shell/XmlConfig.h"
#include "game/shell/XmlConfigReader.h"

namespace {

TEST(GiftBoxRule, CollectingMovesTheSpinsWorthIntoTheRunGiftAndEmptiesTheBox) {
    struct Case {
        int32_t spins, runGift, perSpin;
        int32_t moved, runAfter, spinsAfter;
    } cases[] = {
        {0, 0, 100, 0, 0, 0},  // empty box: nothing, nothing reset
        {7, 0, 100, 700, 700, 0},
        {20, 0, 100, 2000, 2000, 0},
        {25, 0, 100, 2000, 2000, 0},  // never more than 20 spins' worth
        {5, 300, 100, 500, 800, 0},   // adds to chips not yet paid
        {5, 0, 0, 0, 0, 5},           // a price of 0 pays nothing and keeps the count
        {20, 2147483000, 100, 647, 2147483647, 0},
    };
    for (const Case& c : cases) {
        game::GameData record;
        record.PlayerGift = c.spins;
        record.PlayerRunGift = c.runGift;
        game::XmlConfig config;
        config.GiftChipPerSpin = c.perSpin;
        EXPECT_EQ(game::GiftBoxRule::Collect(record, config), c.moved) << c.spins;
        EXPECT_EQ(record.PlayerRunGift, c.runAfter) << c.spins;
        EXPECT_EQ(record.PlayerGift, c.spinsAfter) << c.spins;
    }
}

TEST(GiftBoxRule, OlderDocumentsWithoutThePriceReadTheDefault) {
    EXPECT_EQ(
        game::ReadXmlConfig("<XmlConfig><BonusTime>5</BonusTime></XmlConfig>").GiftChipPerSpin,
        100);
    EXPECT_EQ(game::ReadXmlConfig("<XmlConfig><GiftChipPerSpin>40</GiftChipPerSpin></XmlConfig>")
                  .GiftChipPerSpin,
              40);
}

}  // namespace
