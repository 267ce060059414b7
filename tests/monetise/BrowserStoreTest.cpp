// The browser build's store: the shop's packs are there, and a pack tapped tells the player in
// their language that purchases are made in the app, and credits, stores and reports nothing.
#include <gtest/gtest.h>

#include "MonetiseFixture.h"
#include "engine/core/Debugger.h"
#include "game/monetise/BrowserStore.h"
#include "game/shell/LanguageService.h"

namespace {

class BrowserStoreTest : public MonetiseTest {
  protected:
    void StartBrowserShop() {
        browser_ = std::make_shared<game::BrowserStore>();
        StartService(browser_);
    }
    void TearDown() override {
        game::LanguageService::Instance().SetLanguage(game::LanguageInfo::English());
        MonetiseTest::TearDown();
    }
    std::shared_ptr<game::BrowserStore> browser_;
};

TEST_F(BrowserStoreTest, APackTappedSaysItIsBoughtInTheAppAndCreditsNothing) {
    StartBrowserShop();
    // The packs are listed as on a phone, so the shop shows every row.
    ASSERT_EQ(browser_->AllProducts().size(), game::IAPHelper::GoodsIds.size());
    EXPECT_EQ(browser_->WithID(game::IAPHelper::GoodsIds[0])->storeSpecificId,
              "com.tarnwick.roulette.chips.6000000");
    EXPECT_NO_THROW(iap_->GetProducts());

    struct Case {
        const char* language;
        const char* notice;
    } cases[] = {
        {"English",
         "Chip packs are bought in the Pocket 38 app for phones and tablets. Nothing was bought "
         "or charged here."},
        {"Chinese", "筹码包请在 Pocket 38 手机和平板应用中购买。此处没有进行任何购买或扣费。"},
        {"Traditional",
         "籌碼包請在 Pocket 38 手機和平板應用程式中購買。此處沒有進行任何購買或扣款。"},
    };
    Record().PlayerChip = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        game::LanguageService::Instance().SetLanguage({c.language});
        engine::LogCapture log;
        iap_->Buy(2);
        Frames(2);
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_TRUE(log.Contains("## OnPurchaseFailed:PurchasingUnavailable")) << "logged only";
        if (engine::Node* panel = engine::World::Find("IAPHelper/IAPCanvas/MessagePanel"))
            engine::Destroy(panel);
        Frame();
    }
    EXPECT_EQ(Record().PlayerChip, 500);
    EXPECT_TRUE(Record().CreditedOrderList.empty());
    EXPECT_TRUE(attribution_->Tracked("af_purchase").empty());
    EXPECT_FALSE(browser_->VerifyReceipt("GPA.1", "com.tarnwick.roulette.chips.6000000", "{}"));
}

}  // namespace
