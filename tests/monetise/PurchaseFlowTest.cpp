// The purchase flow through the simulated store: what a completed, cancelled, declined,
// duplicated or unmatched purchase does to the balance, the record on disk, the notices and
// the reports, and when the store is allowed to consume it.
#include <gtest/gtest.h>

#include "MonetiseFixture.h"
#include "engine/core/Debugger.h"
#include "game/monetise/GroupedNumber.h"
#include "game/shell/XmlConfigManager.h"

namespace {

using Outcome = game::SimulatedStore::Outcome;

class PurchaseFlowTest : public MonetiseTest {};

// The hook inside the store reads the disk at the moment of consumption, so the test checks the
// order of the two steps and not just the end state. Were the purchase consumed before the save, a
// crash in between would lose paid chips with nothing left to deliver again.
TEST_F(PurchaseFlowTest, ABoughtPackIsStoredBeforeTheStoreConsumesIt) {
    game::SimulatedStore& store = StartShop();
    Record().PlayerChip = 500;
    // Starts false, so the test also fails if the store never calls the hook.
    bool storedAtConsume = false;
    store.onConsumed = [&](const game::StoreProduct& p) {
        auto stored = Stored();
        storedAtConsume = stored && stored->PlayerChip == 500 + PackChips(2) &&
                          stored->CreditedOrderList == std::vector<std::string>{p.transactionID};
    };
    iap_->Buy(2);
    Frames(2);
    EXPECT_TRUE(storedAtConsume) << "credit and transaction id on disk first";
    EXPECT_EQ(Record().PlayerChip, 500 + PackChips(2));
    EXPECT_TRUE(store.PendingTransactions().empty());
    EXPECT_EQ(Notice(), "Thank you! " + game::GroupedNumber(PackChips(2)) +
                            " chips have been added to your balance.");
    // A Google Play order reaches attribution with the pack's price label.
    const auto tracked = attribution_->Tracked("af_purchase");
    // An assertion that stops the test, because the next lines index element 0.
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].at("af_revenue"), "$24.99");
    EXPECT_EQ(tracked[0].at("af_quantity"), std::to_string(PackChips(2)));
}

// Each row is one purchase of pack 5 with the outcome forced on the store. The chips column is a
// multiplier and not an amount: in the last row 1 * 46000 is expected although the purchase
// arrives twice.
TEST_F(PurchaseFlowTest, CancelledDeclinedAndDuplicatedPurchasesPayAtMostOnce) {
    struct Case {
        const char* name;
        Outcome outcome;
        bool twice;
        int64_t chips;
        const char* logged;
        const char* notice;  // the start of what the player reads ("" none: they cancelled)
    } cases[] = {
        {"cancelled", Outcome::Cancelled, false, 0, "## OnPurchaseFailed:UserCancelled", ""},
        {"declined", Outcome::Declined, false, 0, "## OnPurchaseFailed:PaymentDeclined",
         "The payment was declined"},
        {"paid without receipt", Outcome::PaidWithoutReceipt, false, 0, "no receipt",
         "This purchase could not be verified"},
        {"delivered twice", Outcome::Paid, true, 1, "was credited before", "Thank you! 46,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::SimulatedStore& store = StartShop();
        store.nextOutcomes = {c.outcome};
        store.deliverTwice = c.twice;
        // The balance carries over from one case to the next, so the check below uses the
        // difference.
        const int64_t before = Record().PlayerChip;
        engine::LogCapture log;
        iap_->Buy(5);
        Frames(2);
        EXPECT_EQ(Record().PlayerChip - before, c.chips * PackChips(5));
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        // Compares as many characters as the expected text has, so the rest of a notice may change
        // without breaking the case.
        EXPECT_EQ(Notice().substr(0, std::string(c.notice).size()), c.notice) << Notice();
        EXPECT_TRUE(store.PendingTransactions().empty()) << "nothing left to deliver again";
        StopShop();
    }
}

TEST_F(PurchaseFlowTest, AProductNoPackSellsStaysWithTheStoreUntilAConfigurationDoes) {
    // A configuration without the 46000 pack.
    auto without = std::make_shared<game::XmlConfig>(*config_);
    // Works on a copy and drops its last entry, the pack at index 5. The shared config_ stays
    // whole because it is put back for the second launch.
    without->StoreItemList.pop_back();
    game::XmlConfigManager::Instance()->XmlConfig = without;
    game::SimulatedStore& store = StartShop();
    const int64_t before = Record().PlayerChip;
    engine::LogCapture log;
    iap_->Buy(5);
    Frames(2);
    EXPECT_EQ(Record().PlayerChip, before);
    EXPECT_TRUE(log.ContainsError("no shop pack sells 46000chips"));
    EXPECT_NE(Notice().find("could not deliver"), std::string::npos) << Notice();
    EXPECT_TRUE(attribution_->Tracked("af_purchase").empty());
    // The purchase was neither credited nor consumed. Exactly one must be waiting, and the next
    // line relies on that to read index 0.
    ASSERT_EQ(store.PendingTransactions().size(), 1u);
    // Copied out before the shop stops, to prove later that the same transaction was credited and
    // not a new one.
    const std::string tx = store.PendingTransactions()[0];

    // The next launch has a configuration that sells it: the store delivers it again.
    StopShop();
    game::XmlConfigManager::Instance()->XmlConfig = config_;
    // A new store object that is never asked to buy anything: the waiting transaction has to reach
    // it from outside the first object. It is registered before the service is made and started.
    auto again = std::make_shared<game::SimulatedStore>(game::StoreNames::GooglePlay,
                                                        game::kDevelopmentStoreKeyPem);
    store_ = again;
    game::SetPurchasingStore(again);
    iap_ = MakeService();
    iap_->InitStart();
    Frames(2);
    EXPECT_EQ(Record().PlayerChip, before + PackChips(5));
    EXPECT_TRUE(again->PendingTransactions().empty());
    EXPECT_EQ(Stored()->CreditedOrderList, std::vector<std::string>{tx});
}

// Memory and disk disagree here: the credit stands in memory, but the save failed. The purchase
// must therefore stay pending, since a restart would forget the credit.
TEST_F(PurchaseFlowTest, ACreditTheDiskDidNotTakeIsLeftWithTheStoreAndNotPaidTwice) {
    game::SimulatedStore& store = StartShop();
    engine::SetKeyValueStore(nullptr);  // memory only: every flush fails
    const int64_t before = Record().PlayerChip;
    iap_->Buy(4);
    Frames(2);
    EXPECT_EQ(Record().PlayerChip, before + PackChips(4));
    ASSERT_EQ(store.PendingTransactions().size(), 1u);
    // Offered again in the same run: the id in memory stops a second credit.
    StopShop();
    // The record is not reloaded between the two starts, so the id remembered with the first
    // credit is still there when the shop opens again.
    StartShop();
    EXPECT_EQ(Record().PlayerChip, before + PackChips(4));
}

// Every order credited is remembered, not only the last: two orders left with the store and
// delivered again, in the order they were bought, pay nothing a second time.
TEST_F(PurchaseFlowTest, AnOrderDeliveredAgainIsNotPaidTwiceWhenAnotherWasCreditedSince) {
    game::SimulatedStore& store = StartShop();
    engine::SetKeyValueStore(nullptr);  // memory only: both stay with the store
    const int64_t before = Record().PlayerChip;
    iap_->Buy(4);
    Frames(2);
    iap_->Buy(2);
    Frames(2);
    const int64_t paid = before + PackChips(4) + PackChips(2);
    EXPECT_EQ(Record().PlayerChip, paid);
    ASSERT_EQ(store.PendingTransactions().size(), 2u);
    ASSERT_EQ(Record().CreditedOrderList.size(), 2u);
    StopShop();
    StartShop();
    Frames(2);
    EXPECT_EQ(Record().PlayerChip, paid) << "the first order was paid again";
}

TEST_F(PurchaseFlowTest, TheStoreStartsOnceAndAPurchaseNeedsAStartedStore) {
    store_ = std::make_shared<game::SimulatedStore>(game::StoreNames::GooglePlay, "");
    game::SetPurchasingStore(store_);
    // Products is left unset here, which is refused by an exception. The later settings hold a
    // present but empty list, so they get past that check.
    game::IAPSettings none;
    EXPECT_THROW(game::IAPManager::Initialize(none), std::invalid_argument);
    engine::Node* n = engine::Node::Create("IAPHelper");
    iap_ = n->AddComponent<game::IAPHelper>();
    iap_->InitStart();
    const auto* first = game::IAPManager::Instance();
    game::IAPSettings other;
    other.Products.emplace();
    // A second call must change nothing. Had it replaced the builder, the product count below
    // would be 0, from the empty list, and not 6.
    game::IAPManager::Initialize(other);
    EXPECT_EQ(game::IAPManager::Instance(), first);
    EXPECT_EQ(first->builder().products.size(), 6u);
    const auto& ids = first->builder().products[0].storeIds;
    EXPECT_EQ(ids.at("GooglePlay"), "com.tarnwick.roulette.chips.6000000");
    EXPECT_EQ(ids.count("MacAppStore"), 0u) << "empty ids are left out";
    EXPECT_TRUE(first->builder().microsoftMockBilling);
    EXPECT_FALSE(first->builder().amazonSandboxDescription.empty());

    // Before the store's first frame: a tap buys nothing, and the shop still opens.
    iap_->Buy(0);
    EXPECT_THROW(iap_->GetProducts(), std::runtime_error);
    // Gives the store time to start after the early tap, to show that the tap was dropped and not
    // queued for later.
    Frames(3);
    EXPECT_EQ(Record().PlayerChip, 0);
    EXPECT_TRUE(store_->PendingTransactions().empty());
}

}  // namespace
