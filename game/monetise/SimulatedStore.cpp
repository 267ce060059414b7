/*
 * Plays the part of an app store inside the process: it takes a catalogue, sells from it and
 * reports to one listener. Initialize, and InitiatePurchase where it has something to report,
 * queue a step through Later, which runs it on a later frame if the store and a listener still
 * exist. A paid purchase passes through MakePurchase, the pending list, Save and Deliver, and
 * leaves the list through ConfirmPendingPurchase. The pending list, the issued payloads and the
 * serial are written as one JSON text, which Load reads back at the next start, so unfinished
 * purchases outlive the process.
 */
#include "game/monetise/SimulatedStore.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/codec/Base64.h"
#include "engine/codec/RsaSign.h"
#include "engine/codec/Uuid.h"
#include "engine/core/Clock.h"
#include "engine/core/Debugger.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/store/KeyValueStore.h"
#include "game/monetise/DevelopmentStoreKey.h"
#include "game/shell/BuildSettings.h"

namespace game {
namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references would dangle after the first wait. The weak pointer lets the store be destroyed
// during the wait, and the step is then dropped.
engine::Routine RunLater(std::weak_ptr<SimulatedStore> store, double seconds,
                         std::function<void(SimulatedStore&)> step) {
    // Zero seconds still waits one frame, so a step never runs inside the call that queued it.
    if (seconds > 0)
        co_await engine::WaitRealSeconds(seconds);
    else
        co_await engine::NextFrame();
    if (auto s = store.lock()) step(*s);
}

}  // namespace

SimulatedStore::SimulatedStore(std::string storeName, std::string signingKeyPem)
    : storeName_(std::move(storeName)), signingKeyPem_(std::move(signingKeyPem)) {}

std::shared_ptr<SimulatedStore> SimulatedStore::ForBuild(bool amazon) {
    // The simulated store signs with the development key, or in a development build with one
    // named by whoever starts it. A release build's settings hold the real store's public key,
    // so its receipts are refused there: a release build on the desktop shows what a
    // development-signed purchase meets.
    const bool development = BuildSettings::IsDevelopment();
    std::string pem = kDevelopmentStoreKeyPem;
    // In a release build the variable is not even read; an empty value counts as unset and keeps
    // the development key.
    const char* file = development ? std::getenv("P38_StoreTestKey") : nullptr;
    if (file && *file) {
        pem = engine::Resources::ReadFile(file).value_or(
            "");  // empty: no key, so no Google Play receipt verifies
        if (pem.empty()) engine::Debugger::Warn(std::string("Store test key unreadable: ") + file);
    }
    return std::make_shared<SimulatedStore>(
        amazon ? StoreNames::AmazonApps : StoreNames::GooglePlay, std::move(pem));
}

// The listener is tested when the step runs, not when it is queued, so steps may use listener_
// without a check of their own until they call out to it.
void SimulatedStore::Later(double seconds, std::function<void(SimulatedStore&)> step) {
    // A store whose listener went away delivers nothing more.
    auto guarded = [step = std::move(step)](SimulatedStore& s) {
        if (s.listener_) step(s);
    };
    engine::Routines::Start(RunLater(weak_from_this(), seconds, std::move(guarded)));
}

void SimulatedStore::Initialize(IStoreListener* listener, const ConfigurationBuilder& builder) {
    listener_ = listener;
    // Copied, because the queued step reads it a frame later, when the caller's builder may be
    // gone.
    builder_ = builder;
    Later(0, [](SimulatedStore& s) {
        // A forced failure returns before Load, so saved purchases stay untouched for a later
        // start.
        if (s.failInitialize) {
            s.listener_->OnInitializeFailed(*s.failInitialize);
            return;
        }
        s.products_.clear();
        for (const ProductDefinition& d : s.builder_.products) {
            auto it = d.storeIds.find(s.storeName_);
            StoreProduct p;
            p.id = d.id;
            // A product with no id listed for this store is sold under its game id.
            p.storeSpecificId = it != d.storeIds.end() ? it->second : d.id;
            p.type = d.type;
            p.localizedTitle = d.id;
            s.products_.push_back(std::move(p));
        }
        if (s.products_.empty()) {
            s.listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        s.Load();
        // Set before OnInitialized, so a purchase started from inside that callback is accepted.
        s.initialized_ = true;
        s.listener_->OnInitialized(&s);
        // Paid purchases the game left pending in an earlier run come again now.
        const std::vector<StoreProduct> again = s.pending_;
        // Loops over a copy because a Complete answer erases from pending_ during the loop.
        // Deliver checks the listener each time, as a callback may have detached it.
        for (const StoreProduct& p : again)
            s.Deliver(p);
    });
}

void SimulatedStore::Detach(IStoreListener* listener) {
    if (listener_ != listener) return;
    listener_ = nullptr;
    initialized_ = false;
    // With no listener the waiting dialog step is skipped and cannot clear this flag; left set, it
    // would refuse purchases after a new start.
    dialogOpen_ = false;
}

// The pointer leads into products_, so it holds only until the next start rebuilds that list; code
// that waits must copy the product.
const StoreProduct* SimulatedStore::WithID(std::string_view id) const {
    for (const StoreProduct& p : products_)
        if (p.id == id) return &p;
    return nullptr;
}

std::string SimulatedStore::Receipt(const StoreProduct& product, const std::string& transactionId) {
    nlohmann::ordered_json receipt;
    receipt["Store"] = storeName_;
    receipt["TransactionID"] = transactionId;
    if (storeName_ == StoreNames::GooglePlay) {
        nlohmann::ordered_json order;
        order["orderId"] = transactionId;
        order["packageName"] = BuildSettings::Get("StorePackageName");
        order["productId"] = product.storeSpecificId;
        order["purchaseTime"] = engine::GetClock().UtcUnixMillis();
        order["purchaseState"] = 0;
        order["purchaseToken"] = engine::NewUuidV4();
        // The order is turned into text once, and that same string is both signed and sent: a
        // signature covers exact bytes, so a second, differently formatted dump would not match
        // it.
        const std::string json = order.dump();
        std::string signature;
        if (auto sig = engine::RsaSign(signingKeyPem_, json, engine::RsaDigest::Sha1))
            signature = engine::Base64Encode(*sig);
        receipt["Payload"] =
            nlohmann::ordered_json{{"json", json}, {"signature", signature}}.dump();
    } else {
        const std::string payload = nlohmann::ordered_json{
            {"receiptId", transactionId},
            {"sku", product.storeSpecificId},
            {"userId", "sim"}}.dump();
        // Remembered word for word, since VerifyReceipt compares the whole payload text.
        issued_.emplace_back(transactionId, payload);
        receipt["Payload"] = payload;
    }
    return receipt.dump();
}

// Builds the purchase without adding it to pending_; InitiatePurchase does that. With serial_ at
// 0, the first Google Play id is "GPA.3" + "1001" + "-" + eight UUID characters, and the first id
// otherwise is "amzn1.sim.1." plus such a tail.
StoreProduct SimulatedStore::MakePurchase(const StoreProduct& product) {
    StoreProduct p = product;
    ++serial_;
    const std::string tail = engine::NewUuidV4().substr(0, 8);
    p.transactionID = storeName_ == StoreNames::GooglePlay
                          ? "GPA.3" + std::to_string(1000 + serial_) + "-" + tail
                          : "amzn1.sim." + std::to_string(serial_) + "." + tail;
    p.receipt = Receipt(p, p.transactionID);
    return p;
}

void SimulatedStore::InitiatePurchase(const StoreProduct& product, std::string_view /*payload*/) {
    const StoreProduct* known = WithID(product.id);
    // Before the start has finished, or after Detach, the request is dropped without any callback.
    if (!listener_ || !initialized_) return;
    if (!known) {
        Later(0, [](SimulatedStore& s) {
            s.listener_->OnPurchaseFailed(nullptr, PurchaseFailureReason::ProductUnavailable);
        });
        return;
    }
    if (dialogOpen_) {
        // The product is captured by value, as products_ may be rebuilt before the step runs.
        Later(0, [product = *known](SimulatedStore& s) {
            s.listener_->OnPurchaseFailed(&product, PurchaseFailureReason::ExistingPurchasePending);
        });
        return;
    }
    // The outcome is taken when the dialog opens; requests refused above use none up.
    Outcome outcome = Outcome::Paid;
    if (!nextOutcomes.empty()) {
        outcome = nextOutcomes.front();
        nextOutcomes.pop_front();
    }
    dialogOpen_ = true;
    Later(dialogSeconds, [outcome, product = *known](SimulatedStore& s) {
        // Cleared before any callback, so the listener can start another purchase from within it.
        s.dialogOpen_ = false;
        switch (outcome) {
            case Outcome::Cancelled:
                s.listener_->OnPurchaseFailed(&product, PurchaseFailureReason::UserCancelled);
                return;
            case Outcome::Declined:
                s.listener_->OnPurchaseFailed(&product, PurchaseFailureReason::PaymentDeclined);
                return;
            case Outcome::Paid:
            case Outcome::PaidWithoutReceipt:
                break;
        }
        StoreProduct paid = s.MakePurchase(product);
        if (outcome == Outcome::PaidWithoutReceipt) paid.receipt.clear();
        // Listed and saved before delivery: a Complete answer must find the entry to erase, and a
        // run that ends during delivery still has the purchase at the next start.
        s.pending_.push_back(paid);
        s.Save();  // paid: the store keeps it until the game completes it
        s.Deliver(paid);
        if (s.deliverTwice) s.Deliver(paid);
    });
}

PurchaseProcessingResult SimulatedStore::Deliver(const StoreProduct& product) {
    if (!listener_) return PurchaseProcessingResult::Pending;
    const PurchaseProcessingResult result = listener_->ProcessPurchase(product);
    // A Pending answer changes nothing here, so the purchase stays listed for the next start.
    if (result == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(product);
    return result;
}

void SimulatedStore::ConfirmPendingPurchase(const StoreProduct& product) {
    // Runs before the entry is erased, so the callback still sees the purchase as pending. Erasing
    // goes by transaction id, because one product can have several purchases waiting.
    if (onConsumed) onConsumed(product);
    std::erase_if(pending_,
                  [&](const StoreProduct& p) { return p.transactionID == product.transactionID; });
    Save();
}

bool SimulatedStore::VerifyReceipt(std::string_view transactionId, std::string_view storeSpecificId,
                                   std::string_view payload) const {
    for (const auto& [tx, text] : issued_) {
        // Id and payload must both match one issued entry; only then is the product compared with
        // the payload's "sku".
        if (tx != transactionId || text != payload) continue;
        try {
            return nlohmann::json::parse(text).value("sku", "") == storeSpecificId;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    }
    return false;
}

std::vector<std::string> SimulatedStore::PendingTransactions() const {
    std::vector<std::string> ids;
    for (const StoreProduct& p : pending_)
        ids.push_back(p.transactionID);
    return ids;
}

void SimulatedStore::Load() {
    pending_.clear();
    issued_.clear();
    auto text = engine::GetKeyValueStore().GetString(StateKey);
    if (!text) return;
    try {
        const auto doc = nlohmann::json::parse(*text);
        serial_ = doc.value("serial", int64_t{0});
        // A missing "pending" or "issued" throws and ends in the handler below, while a missing
        // "serial" just reads as 0.
        for (const auto& p : doc.at("pending")) {
            StoreProduct product;
            product.id = p.at("id").get<std::string>();
            product.storeSpecificId = p.at("storeSpecificId").get<std::string>();
            product.transactionID = p.at("transactionID").get<std::string>();
            product.receipt = p.at("receipt").get<std::string>();
            product.localizedTitle = product.id;
            pending_.push_back(std::move(product));
        }
        for (const auto& [tx, payload] : doc.at("issued").items())
            issued_.emplace_back(tx, payload.get<std::string>());
    } catch (const nlohmann::json::exception& e) {
        engine::Debugger::Warn("Simulated store state unreadable, starting empty: {0}", e.what());
        // Drops entries read before the error, so a half-read list is not delivered.
        pending_.clear();
    }
}

// Rewrites the whole state each time and flushes it, so the stored text matches memory when the
// call returns to the purchase flow.
void SimulatedStore::Save() const {
    nlohmann::json doc;
    doc["serial"] = serial_;
    doc["pending"] = nlohmann::json::array();
    for (const StoreProduct& p : pending_)
        doc["pending"].push_back({{"id", p.id},
                                  {"storeSpecificId", p.storeSpecificId},
                                  {"transactionID", p.transactionID},
                                  {"receipt", p.receipt}});
    doc["issued"] = nlohmann::json::object();
    for (const auto& [tx, payload] : issued_)
        doc["issued"][tx] = payload;
    engine::KeyValueStore& kv = engine::GetKeyValueStore();
    kv.SetString(StateKey, doc.dump());
    kv.Flush();
}

}  // namespace game
