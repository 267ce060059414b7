// The quit dialog's recommendation from "AD/AdConfig": the last IsFull group, each of its items
// equally often; on the Amazon build the fixed item without reading the file; a missing or
// broken file, or a group without items, gives no banner and the dialog still works.
#include <gtest/gtest.h>

#include "MonetiseFixture.h"
#include "engine/core/Random.h"
#include "game/monetise/AdManager.h"
#include "game/ui/QuitPanel.h"

namespace {

// Runs AdManager::ChooseRecommendation against small XML files written to the test's own asset
// folder, and finally opens the quit dialog over the shipped one. The function returns the chosen
// item and reports its position in the group through index; an empty result means no banner. Its
// second argument selects the Amazon behaviour, which leaves the file out altogether.
class CrossPromotionTest : public MonetiseTest {
  protected:
    void UseAdConfig(const std::string& xml) {
        // The resource root is moved to the test's folder first, so the file written next is the
        // one that gets read.
        engine::Resources::SetRoot(assets_.string());
        WriteAsset("AD/AdConfig.xml", xml);
    }
};

// Groups A and B are both full and C, the last one, is not. Taking the first full group or simply
// the last group would therefore give a wrong image.
const char* kTwoFullGroups = R"(<AdDataList>
  <AdData Index="0" Name="A" IsTriangle="false" IsBanner="false" IsFull="true">
    <AdItem Index="0" Name="old" Image="AD/Full/promo_keno" Link="https://old.example/" WP="" />
  </AdData>
  <AdData Index="1" Name="B" IsTriangle="false" IsBanner="true" IsFull="true">
    <AdItem Index="0" Name="x" Image="AD/Full/x" Link="https://x.example/" WP="" />
    <AdItem Index="1" Name="y" Image="AD/Full/y" Link="{SupportMail}" WP="" />
    <AdItem Index="2" Name="z" Image="AD/Full/z" Link="https://z.example/" WP="" />
  </AdData>
  <AdData Index="2" Name="C" IsTriangle="true" IsBanner="false" IsFull="false">
    <AdItem Index="0" Name="tri" Image="AD/Full/tri" Link="https://tri.example/" WP="" />
  </AdData>
</AdDataList>)";

TEST_F(CrossPromotionTest, TheLastFullGroupIsUsedAndEachOfItsItemsEquallyOften) {
    UseAdConfig(kTwoFullGroups);
    // A fixed seed makes the counts repeatable. 3000 draws over three items should give about 1000
    // each, and the allowed 100 is nearly four standard deviations.
    engine::GetRandom().Seed(38);
    std::map<std::string, int> seen;
    for (int i = 0; i < 3000; ++i) {
        int index = -1;
        auto item = game::AdManager::ChooseRecommendation(index, false);
        ASSERT_TRUE(item);
        ASSERT_GE(index, 0);
        seen[item->Image]++;
    }
    ASSERT_EQ(seen.size(), 3u) << "only the later IsFull group";
    for (const auto& [image, n] : seen)
        EXPECT_NEAR(n, 1000, 100) << image;
    // Item 1's link is kept in the build settings.
    engine::GetRandom().ForceNext(150);
    // The forced draw lands on the item at position 1, whose link "{SupportMail}" must come back
    // as the value of that setting, not as the text in braces.
    int index = -1;
    EXPECT_EQ(game::AdManager::ChooseRecommendation(index, false)->Link,
              game::BuildSettings::Get("SupportMail"));
    EXPECT_EQ(index, 1);
}

TEST_F(CrossPromotionTest, AMissingOrBrokenConfigurationGivesNoBanner) {
    struct Case {
        const char* name;
        const char* xml;  // null: no file
    } cases[] = {
        {"missing", nullptr},
        {"not XML", "<AdDataList><AdData IsFull=\"true\">"},
        {"wrong root", "<Ads/>"},
        {"bad boolean", "<AdDataList><AdData IsFull=\"yes\"/></AdDataList>"},
        {"no full group",
         "<AdDataList><AdData IsFull=\"false\"><AdItem Image=\"a\"/></AdData></AdDataList>"},
        {"full group without items", "<AdDataList><AdData IsFull=\"true\"/></AdDataList>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's file is deleted, or the case without a file would read it.
        std::filesystem::remove_all(assets_ / "AD");
        engine::Resources::SetRoot(assets_.string());
        if (c.xml) WriteAsset("AD/AdConfig.xml", c.xml);
        int index = -1;
        EXPECT_FALSE(game::AdManager::ChooseRecommendation(index, false));
    }
}

TEST_F(CrossPromotionTest, TheAmazonBuildShowsItsFixedItemWithoutReadingTheFile) {
    // The file cannot be parsed, so an item can only come back if it was never needed.
    UseAdConfig("<broken");
    int index = 0;
    auto item = game::AdManager::ChooseRecommendation(index, true);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Image, "AD/Full/brightfen_en");
    EXPECT_EQ(item->Link, game::BuildSettings::Get("AmazonPromoLink"));
}

TEST_F(CrossPromotionTest, TheQuitDialogShowsABannerOfTheShippedConfiguration) {
    UseBuildAssets();
    engine::Node* services = engine::Node::Create("AdManager");
    services->AddComponent<game::AdManager>();
    auto* quit = game::DialogPanel::Open<game::QuitPanel>(game::QuitPanel::Path);
    ASSERT_NE(quit, nullptr);
    ASSERT_TRUE(quit->adItem);
    // The pick is random among the shipped items, so only their common image prefix is checked.
    EXPECT_TRUE(quit->adItem->Image.starts_with("AD/Full/promo_"));
    EXPECT_TRUE(quit->adFull->activeSelf());
}

}  // namespace
