// Which delivered purchases are credited: only those whose receipt its store accepts, and each
// transaction once. Every refused receipt is logged and completed (the store does not offer it
// again), with no chips.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "MonetiseFixture.h"
#include "engine/codec/Base64.h"
#include "engine/codec/RsaSign.h"
#include "engine/core/Debugger.h"

namespace {

using game::PurchaseProcessingResult;
using game::StoreProduct;
using Json = nlohmann::json;

// Rewrites the Google Play payload of a receipt: f gets {"json", "signature"} to change.
std::string EditPayload(const std::string& receipt, const std::function<void(Json&)>& f) {
    Json r = Json::parse(receipt);
    Json payload = Json::parse(r["Payload"].get<std::string>());
    f(payload);
    r["Payload"] = payload.dump();
    return r.dump();
}

std::string EditOrder(const std::string& receipt, const std::function<void(Json&)>& f) {
    return EditPayload(receipt, [&](Json& p) {
        Json order = Json::parse(p["json"].get<std::string>());
        f(order);
        p["json"] = order.dump();  // the signature still covers the original order
    });
}

class ReceiptTest : public MonetiseTest {};

TEST_F(ReceiptTest, OnlyReceiptsTheirStoreAcceptsAreCreditedAndEachTransactionOnce) {
    struct Case {
        const char* name;
        const char* store;
        const char* key;  // "" : the dev GooglePublicKey
        // Turns a genuine purchase of pack 3 into what is delivered.
        std::function<StoreProduct(StoreProduct, game::SimulatedStore&)> edit;
        bool credited;
        const char* logged;  // part of the refusal's log line
    } cases[] = {
        {"valid", "GooglePlay", "", [](StoreProduct p, auto&) { return p; }, true, ""},
        {"tampered json", "GooglePlay", "",
         [](StoreProduct p, auto&) {
             p.receipt = EditOrder(p.receipt, [](Json& o) { o["purchaseState"] = 1; });
             return p;
         },
         false, "signature invalid"},
        {"tampered signature", "GooglePlay", "",
         [](StoreProduct p, auto&) {
             p.receipt = EditPayload(p.receipt, [](Json& pl) {
                 std::string s = pl["signature"];
                 s[10] = s[10] == 'A' ? 'B' : 'A';
                 pl["signature"] = s;
             });
             return p;
         },
         false, "signature invalid"},
        {"wrong key", "GooglePlay", "other_key.pub", [](StoreProduct p, auto&) { return p; }, false,
         "signature invalid"},
        {"key not Base64", "GooglePlay", "not*base64", [](StoreProduct p, auto&) { return p; },
         false, "signature invalid"},
        {"no receipt", "GooglePlay", "",
         [](StoreProduct p, auto&) {
             p.receipt.clear();
             return p;
         },
         false, "no receipt"},
        {"receipt not JSON", "GooglePlay", "",
         [](StoreProduct p, auto&) {
             p.receipt = "{Store: GooglePlay";
             return p;
         },
         false, "unreadable receipt"},
        {"payload without signature", "GooglePlay", "",
         [](StoreProduct p, auto&) {
             p.receipt = EditPayload(p.receipt, [](Json& pl) { pl.erase("signature"); });
             return p;
         },
         false, "no \"signature\""},
        {"signed order of a cheaper pack", "GooglePlay", "",
         [](StoreProduct p, game::SimulatedStore& s) {
             StoreProduct cheap = s.MakePurchase(*s.WithID(game::IAPHelper::GoodsIds[5]));
             p.receipt = cheap.receipt;
             p.transactionID = cheap.transactionID;
             return p;
         },
         false, "another product"},
        {"signed order of another transaction", "GooglePlay", "",
         [](StoreProduct p, auto&) {
             p.transactionID += "7";
             return p;
         },
         false, "another transaction"},
        {"other store, issued by it", "AmazonApps", "", [](StoreProduct p, auto&) { return p; },
         true, ""},
        {"other store, not issued by it", "AmazonApps", "",
         [](StoreProduct p, auto&) {
             Json r = Json::parse(p.receipt);
             Json payload = Json::parse(r["Payload"].get<std::string>());
             payload["receiptId"] = "amzn1.forged";
             r["Payload"] = payload.dump();
             p.receipt = r.dump();
             p.transactionID = "amzn1.forged";
             return p;
         },
         false, "not verified by its store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.key) {
            const std::string key = std::string(c.key) == "other_key.pub" ? ReadData(c.key) : c.key;
            ::setenv("P38_GooglePublicKey", key.c_str(), 1);
        } else {
            ::unsetenv("P38_GooglePublicKey");
        }
        game::SimulatedStore& store = StartShop(c.store);
        const StoreProduct delivered = c.edit(store.MakePurchase(Product(3)), store);
        const int64_t before = Record().PlayerChip;
        engine::LogCapture log;
        EXPECT_EQ(store.Deliver(delivered), PurchaseProcessingResult::Complete);
        EXPECT_EQ(Record().PlayerChip - before, c.credited ? PackChips(3) : 0);
        const auto stored = Stored();
        const bool storedId =
            stored && std::count(stored->CreditedOrderList.begin(), stored->CreditedOrderList.end(),
                                 delivered.transactionID) == 1;
        EXPECT_EQ(storedId, c.credited);
        if (!c.credited) {
            EXPECT_TRUE(log.ContainsError(c.logged)) << c.logged;
            EXPECT_TRUE(log.Contains("## OnPurchaseFailed:SignatureInvalid"));
        }
        // Delivered again (a replay, or the store's duplicate): never a second credit.
        const int64_t after = Record().PlayerChip;
        EXPECT_EQ(store.Deliver(delivered), PurchaseProcessingResult::Complete);
        EXPECT_EQ(Record().PlayerChip, after);
        StopShop();
    }
}

TEST_F(ReceiptTest, GooglePlayCheckNeedsTheRightKeyAndAnExactSignature) {
    const std::string pem = ReadData("store_test_key.pem");
    const std::string key = game::BuildSettings::Get("GooglePublicKey");
    ASSERT_EQ(key.size(), 392u) << "the dev setting holds the test key's public half";
    const std::string order = R"({"orderId":"GPA.1","productId":"x"})";
    const auto sig = engine::RsaSign(pem, order, engine::RsaDigest::Sha1);
    ASSERT_TRUE(sig);
    const std::string s = engine::Base64Encode(*sig);
    using L = game::IAPManager::StoreListener;
    EXPECT_TRUE(L::VerifyGooglePlay(order, s, key));
    EXPECT_FALSE(L::VerifyGooglePlay(order + " ", s, key));
    EXPECT_FALSE(L::VerifyGooglePlay(order, s, ReadData("other_key.pub")));
    EXPECT_FALSE(L::VerifyGooglePlay(order, "%%%", key));
    EXPECT_FALSE(L::VerifyGooglePlay(order, s, "%%%"));
    EXPECT_FALSE(L::VerifyGooglePlay(order, "", key));
}

}  // namespace
