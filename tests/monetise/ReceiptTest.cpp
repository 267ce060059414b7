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
    // A receipt is JSON nested in strings: the receipt holds Payload as text, and Payload holds
    // the order as text under "json". Each level has to be parsed, changed and dumped again
    // separately, or the receipt would no longer have the shape the service reads.
    Json payload = Json::parse(r["Payload"].get<std::string>());
    f(payload);
    r["Payload"] = payload.dump();
    return r.dump();
}

// Changes the order one level further down than EditPayload and leaves the signature alone, so the
// result is well formed but no longer matches what was signed.
std::string EditOrder(const std::string& receipt, const std::function<void(Json&)>& f) {
    return EditPayload(receipt, [&](Json& p) {
        Json order = Json::parse(p["json"].get<std::string>());
        f(order);
        p["json"] = order.dump();  // the signature still covers the original order
    });
}

// Changes the order and signs it again with the development key, so that the signature vouches
// for the change: what a genuine store would sign for such an order.
std::string ResignOrder(const std::string& receipt, const std::function<void(Json&)>& f) {
    return EditPayload(receipt, [&](Json& p) {
        Json order = Json::parse(p["json"].get<std::string>());
        f(order);
        // Dumped once and used for both fields. The signature covers exact bytes, so signing a
        // separately formatted text could make it invalid.
        const std::string json = order.dump();
        p["json"] = json;
        p["signature"] = engine::Base64Encode(
            *engine::RsaSign(game::kDevelopmentStoreKeyPem, json, engine::RsaDigest::Sha1));
    });
}

class ReceiptTest : public MonetiseTest {};

// Each row takes a genuine purchase of pack 3, spoils one aspect of it and delivers it. The
// expected log text matters as much as the refusal: it shows that the intended check stopped the
// receipt and not an earlier one.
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
             // The same edit appears further down in a signed form. Here the signature check must
             // refuse it before the state is considered.
             p.receipt = EditOrder(p.receipt, [](Json& o) { o["purchaseState"] = 1; });
             return p;
         },
         false, "signature invalid"},
        {"tampered signature", "GooglePlay", "",
         [](StoreProduct p, auto&) {
             p.receipt = EditPayload(p.receipt, [](Json& pl) {
                 std::string s = pl["signature"];
                 // Replaces one Base64 digit with another one, so the signature still decodes and
                 // keeps its length. Only its value is wrong.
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
             // Not valid JSON, as the key has no quotes and the brace is never closed.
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
             // The receipt and the transaction id both come from a real purchase of pack 5, so the
             // signature and the id agree with each other. The rest of the delivery still
             // describes pack 3, which leaves the product as the only mismatch.
             StoreProduct cheap = s.MakePurchase(*s.WithID(game::IAPHelper::GoodsIds[5]));
             p.receipt = cheap.receipt;
             p.transactionID = cheap.transactionID;
             return p;
         },
         false, "another product"},
        {"signed order of another transaction", "GooglePlay", "",
         [](StoreProduct p, auto&) {
             // One more character makes the delivered id differ from the signed one. Without this
             // comparison, one paid receipt could be credited again under any number of new ids.
             p.transactionID += "7";
             return p;
         },
         false, "another transaction"},
        {"signed order without an order id, replayed", "GooglePlay", "",
         [](StoreProduct p, auto&) {
             // With no signed order id, nothing ties the receipt to a transaction, and the made-up
             // id below would look new each time. A missing field must therefore be refused and
             // not skipped.
             p.receipt = ResignOrder(p.receipt, [](Json& o) { o.erase("orderId"); });
             p.transactionID = "GPA.replayed-1";
             return p;
         },
         false, "no \"orderId\""},
        {"signed order with an empty order id", "GooglePlay", "",
         [](StoreProduct p, auto&) {
             // The field is present but empty, which needs its own check: a test for presence
             // alone would let it through.
             p.receipt = ResignOrder(p.receipt, [](Json& o) { o["orderId"] = ""; });
             return p;
         },
         false, "no order id"},
        {"signed cancelled order", "GooglePlay", "",
         [](StoreProduct p, auto&) {
             // The signature is valid this time, so only the check of the state can refuse it.
             p.receipt = ResignOrder(p.receipt, [](Json& o) { o["purchaseState"] = 1; });
             return p;
         },
         false, "not purchased"},
        {"signed order without a state", "GooglePlay", "",
         [](StoreProduct p, auto&) {
             // A missing state must not count as purchased, which a default of 0 would make it.
             p.receipt = ResignOrder(p.receipt, [](Json& o) { o.erase("purchaseState"); });
             return p;
         },
         false, "no purchase state"},
        {"signed order of another app", "GooglePlay", "",
         [](StoreProduct p, auto&) {
             p.receipt =
                 ResignOrder(p.receipt, [](Json& o) { o["packageName"] = "com.example.other"; });
             return p;
         },
         false, "another package"},
        {"cheap order named as the dearest pack", "GooglePlay", "",
         [](StoreProduct p, auto&) {
             // Only this field changes, so the credit expected below is still PackChips(3) and not
             // the chips of pack 0.
             p.id = game::IAPHelper::GoodsIds[0];  // unsigned: the signed order's pack counts
             return p;
         },
         true, ""},
        {"other store, issued by it", "AmazonApps", "", [](StoreProduct p, auto&) { return p; },
         true, ""},
        {"other store, not issued by it", "AmazonApps", "",
         [](StoreProduct p, auto&) {
             Json r = Json::parse(p.receipt);
             Json payload = Json::parse(r["Payload"].get<std::string>());
             // The receipt id and the transaction id are forged alike, so comparing them finds
             // nothing wrong. The refusal has to come from the store, which never issued this id.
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
        // An environment variable overrides the built-in key and is set before the shop starts.
        // The other branch clears what an earlier row left behind. The last row has no key of its
        // own, so the loop ends with the variable unset.
        if (*c.key) {
            // One name stands for a file whose content is the key; any other text is used as the
            // key itself.
            const std::string key = std::string(c.key) == "other_key.pub" ? ReadData(c.key) : c.key;
            ::setenv("P38_GooglePublicKey", key.c_str(), 1);
        } else {
            ::unsetenv("P38_GooglePublicKey");
        }
        game::SimulatedStore& store = StartShop(c.store);
        // The edit also gets the store, so that a row can make a second genuine purchase.
        const StoreProduct delivered = c.edit(store.MakePurchase(Product(3)), store);
        const int64_t before = Record().PlayerChip;
        engine::LogCapture log;
        EXPECT_EQ(store.Deliver(delivered), PurchaseProcessingResult::Complete);
        EXPECT_EQ(Record().PlayerChip - before, c.credited ? PackChips(3) : 0);
        const auto stored = Stored();
        // Looks for this id alone and not for an exact list, so ids credited in other rows do not
        // matter. The count of 1 also catches an id stored twice.
        const bool storedId =
            stored && std::count(stored->CreditedOrderList.begin(), stored->CreditedOrderList.end(),
                                 delivered.transactionID) == 1;
        // Works both ways: a credited id must be on disk, and a refused one must not be recorded
        // as credited.
        EXPECT_EQ(storedId, c.credited);
        if (!c.credited) {
            EXPECT_TRUE(log.ContainsError(c.logged)) << c.logged;
            EXPECT_TRUE(log.Contains("## OnPurchaseFailed:SignatureInvalid"));
        }
        // Delivered again (a replay, or the store's duplicate): never a second credit.
        const int64_t after = Record().PlayerChip;
        // Complete is expected for a repeat as well, otherwise the store would go on offering it.
        EXPECT_EQ(store.Deliver(delivered), PurchaseProcessingResult::Complete);
        EXPECT_EQ(Record().PlayerChip, after);
        StopShop();
    }
}

TEST_F(ReceiptTest, APendingOrderWaitsWithTheStoreAndIsCreditedOnceWhenComplete) {
    game::SimulatedStore& store = StartShop();
    // The paid purchase is made first and the pending one derived from it, so both carry the same
    // transaction id and differ in the signed state and the signature over it.
    const StoreProduct paid = store.MakePurchase(Product(3));
    StoreProduct pending = paid;
    pending.receipt = ResignOrder(paid.receipt, [](Json& o) { o["purchaseState"] = 2; });
    const int64_t before = Record().PlayerChip;
    // Pending is the one answer that keeps the purchase with the store. Complete would end it
    // before the player has paid.
    EXPECT_EQ(store.Deliver(pending), PurchaseProcessingResult::Pending);
    EXPECT_EQ(Record().PlayerChip, before);
    EXPECT_NE(Notice().find("still pending"), std::string::npos) << Notice();
    // Succeeds only if the pending delivery did not record the id as credited.
    EXPECT_EQ(store.Deliver(paid), PurchaseProcessingResult::Complete);  // completed later
    EXPECT_EQ(Record().PlayerChip, before + PackChips(3));
    EXPECT_EQ(Stored()->CreditedOrderList, std::vector<std::string>{paid.transactionID});
    // The next launch: the record knows the order, so a replay of it pays nothing.
    StopShop();
    // Drops the record in memory and reads it back from disk, so the refusal below can rest only
    // on what was saved.
    game::GameDataManager::GameData.reset();
    game::GameDataManager::LoadData();
    game::SimulatedStore& next = StartShop();
    EXPECT_EQ(next.Deliver(paid), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Record().PlayerChip, before + PackChips(3));
}

TEST_F(ReceiptTest, GooglePlayCheckNeedsTheRightKeyAndAnExactSignature) {
    const std::string pem = game::kDevelopmentStoreKeyPem;
    const std::string key = game::BuildSettings::Get("GooglePublicKey");
    // A 2048-bit RSA public key takes 294 bytes in DER form, and Base64 turns those into 294 / 3 *
    // 4 = 392 characters.
    ASSERT_EQ(key.size(), 392u) << "the dev setting holds the development key's public half";
    const std::string order = R"({"orderId":"GPA.1","productId":"x"})";
    const auto sig = engine::RsaSign(pem, order, engine::RsaDigest::Sha1);
    // Signing can fail, and the result is dereferenced on the next line.
    ASSERT_TRUE(sig);
    const std::string s = engine::Base64Encode(*sig);
    using L = game::IAPManager::StoreListener;
    EXPECT_TRUE(L::VerifyGooglePlay(order, s, key));
    // One trailing space leaves the JSON meaning the same but changes the signed bytes, so the
    // order must be checked as received and never after parsing and dumping it again.
    EXPECT_FALSE(L::VerifyGooglePlay(order + " ", s, key));
    EXPECT_FALSE(L::VerifyGooglePlay(order, s, ReadData("other_key.pub")));
    // Text that is not Base64, as signature here and as key below, gives false and not an
    // exception.
    EXPECT_FALSE(L::VerifyGooglePlay(order, "%%%", key));
    EXPECT_FALSE(L::VerifyGooglePlay(order, s, "%%%"));
    EXPECT_FALSE(L::VerifyGooglePlay(order, "", key));
}

}  // namespace
