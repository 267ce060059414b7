/*
 * Stands between the store and the game: it registers the catalogue, forwards purchase requests
 * and decides from the receipt whether a delivery may be credited. Initialize builds the single
 * manager with its listener and starts the store; the controller arrives later through
 * OnInitialized. A delivery enters at ProcessPurchase, Check gives the verdict, and the matching
 * event goes to the subscribers. For an accepted purchase their answer in args.result is what the
 * store gets back.
 */
#include "game/monetise/IAPManager.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/codec/Base64.h"
#include "engine/codec/RsaVerify.h"
#include "engine/core/Debugger.h"
#include "game/monetise/StoreController.h"

namespace game {
namespace {

// purchaseState of a Google Play order.
constexpr int kOrderPurchased = 0;
// Purchased and pending are the two states with an outcome of their own; Check refuses any other
// number.
constexpr int kOrderPending = 2;

// The string member `name` of `object`; throws when it is missing or not a string.
std::string Member(const nlohmann::json& object, const char* name) {
    // Tested first because find on a JSON value that is not an object just finds nothing, and the
    // error would then wrongly speak of a missing member. Check catches what is thrown here and
    // refuses the receipt.
    if (!object.is_object()) throw std::runtime_error("not a JSON object");
    auto it = object.find(name);
    if (it == object.end()) throw std::runtime_error(std::string("no \"") + name + "\"");
    if (!it->is_string()) throw std::runtime_error(std::string("\"") + name + "\" is not text");
    return it->get<std::string>();
}

}  // namespace

void IAPManager::Initialize(const IAPSettings& settings) {
    if (initialized_) return;
    // Thrown before anything is created, so a call without products leaves no half-built manager
    // behind.
    if (!settings.Products) throw std::invalid_argument("settings.Products");
    instance_ = std::make_unique<IAPManager>();
    IAPManager& m = *instance_;
    // Kept as a copy: Check reads the key and the package name for Google Play deliveries long
    // after the caller's settings object has gone.
    m._settings = settings;
    // The listener holds a reference to the manager, so the manager owns it and the two end
    // together.
    m._listener = std::make_unique<StoreListener>(m);

    ConfigurationBuilder& builder = m.builder_;
    builder.googlePublicKey = settings.GooglePublicKey;
    for (const MarketProduct& p : *settings.Products) {
        StoreIds ids;
        const std::pair<const std::string*, const char*> stores[] = {
            {&p.GooglePlayProductId, StoreNames::GooglePlay},
            {&p.IosStoreProductId, StoreNames::AppleAppStore},
            {&p.MacStoreProductId, StoreNames::MacAppStore},
            {&p.WindowsStoreProductId, StoreNames::WinRT},
            {&p.AmazonStoreProductId, StoreNames::AmazonApps},
        };
        // A store without an id gets no entry. IAPHelper sets no MacStoreProductId, for example,
        // so its packs are registered without a Mac App Store id.
        for (const auto& [id, store] : stores)
            if (!id->empty()) ids[store] = *id;
        builder.AddProduct(p.Id, p.Type, std::move(ids));
    }
    if (settings.SandboxEnabled) {
        builder.WriteAmazonSandboxDescription();
        builder.microsoftMockBilling = true;
    }
    // Remembered because Check needs the store again to verify receipts other than Google Play's,
    // and Shutdown needs it to detach.
    m.store_ = &GetPurchasingStore();
    m.store_->Initialize(m._listener.get(), builder);
    // Set last, so an exception on the way here does not count as a completed start.
    initialized_ = true;
}

void IAPManager::Shutdown() {
    // Detach comes before the reset because the store was given a plain pointer to the listener,
    // which the reset destroys. Without a manager or a store this step is skipped, so a repeated
    // call does no harm.
    if (instance_ && instance_->store_) instance_->store_->Detach(instance_->_listener.get());
    instance_.reset();
    initialized_ = false;
}

// Only starts the purchase. The outcome arrives later at the listener, as ProcessPurchase or
// OnPurchaseFailed; an id the store does not know is logged and raises no event.
void IAPManager::Purchase(std::string_view id, std::string_view payload) {
    if (!_storeController) return;
    if (const StoreProduct* product = _storeController->WithID(id))
        _storeController->InitiatePurchase(*product, payload);
    else
        engine::Debugger::Warn("IAPManager: no product " + std::string(id));
}

std::vector<StoreProduct> IAPManager::GetProducts() const {
    if (!_storeController) throw std::runtime_error("the store has not started");
    return _storeController->AllProducts();
}

const StoreProduct* IAPManager::GetProduct(std::string_view id) const {
    return _storeController ? _storeController->WithID(id) : nullptr;
}

// Until this call the controller is null, which is how Purchase, GetProducts and GetProduct know
// that the store has not started.
void IAPManager::StoreListener::OnInitialized(StoreController* controller) {
    manager_._storeController = controller;
}

// The controller stays null after a failure, so Purchase goes on doing nothing. Only
// PurchasingUnavailable is passed to subscribers; the other reasons are just logged.
void IAPManager::StoreListener::OnInitializeFailed(InitializationFailureReason reason) {
    engine::Debugger::Error("IAPManager initialize failed by {0}", ReasonName(reason));
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            manager_.OnPurchasingDisabled.Raise();
            engine::Debugger::Log("Purchasing disabled!");
            break;
        case InitializationFailureReason::NoProductsAvailable:
            engine::Debugger::Log("No products available for purchase! check your IAPSettings.");
            break;
        case InitializationFailureReason::AppNotKnown:
            engine::Debugger::Log(
                "Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
}

bool IAPManager::StoreListener::VerifyGooglePlay(std::string_view json, std::string_view signature,
                                                 std::string_view publicKey) {
    // The two decoding tests exist to name the bad part in the log; their output is dropped, and
    // the verification below gets the Base64 text itself.
    if (!engine::Base64Decode(publicKey)) {
        engine::Debugger::LogError("IAPManager: GooglePublicKey is not valid Base64");
        return false;
    }
    if (!engine::Base64Decode(signature)) {
        engine::Debugger::LogError("IAPManager: the receipt's signature is not valid Base64");
        return false;
    }
    // The signature covers the exact characters of json, so the text must arrive here as the
    // receipt held it. Parsing it and writing it out again could change spacing or order and make
    // a good signature fail.
    return engine::RsaVerifyBase64(publicKey, json, signature, engine::RsaDigest::Sha1);
}

// A Google Play receipt is nested text: the receipt holds Store and Payload, the payload holds
// json and signature, and json is the signed order, so three parses are needed. `order` is filled
// only just before Accepted, and `why` is set for the other verdicts.
IAPManager::StoreListener::Verdict IAPManager::StoreListener::Check(const StoreProduct& e,
                                                                    PurchaseEventArgs& order,
                                                                    std::string& why) const {
    if (!e.hasReceipt()) {
        why = "no receipt";
        return Verdict::Refused;
    }
    // Malformed JSON and the errors from Member both arrive as std::exception, so one handler
    // turns every unreadable receipt into a refusal.
    try {
        const nlohmann::json receipt = nlohmann::json::parse(e.receipt);
        const std::string store = Member(receipt, "Store");
        const std::string payload = Member(receipt, "Payload");
        if (store == StoreNames::GooglePlay) {
            const nlohmann::json inner = nlohmann::json::parse(payload);
            const std::string json = Member(inner, "json");
            const std::string signature = Member(inner, "signature");
            if (!VerifyGooglePlay(json, signature, manager_._settings.GooglePublicKey)) {
                why = "signature invalid";
                return Verdict::Refused;
            }
            // From here on only what the signature covers counts.
            const nlohmann::json signedOrder = nlohmann::json::parse(json);
            const std::string orderId = Member(signedOrder, "orderId");
            if (orderId.empty()) {
                why = "signed order has no order id";
                return Verdict::Refused;
            }
            // The transaction id and the store's product id come from outside the signed text.
            // Comparing them with it keeps a valid order from being used for a different delivery.
            if (orderId != e.transactionID) {
                why = "signed order has another transaction id";
                return Verdict::Refused;
            }
            const std::string productId = Member(signedOrder, "productId");
            if (productId != e.storeSpecificId) {
                why = "signed order is for another product";
                return Verdict::Refused;
            }
            if (Member(signedOrder, "packageName") != manager_._settings.PackageName) {
                why = "signed order is for another package";
                return Verdict::Refused;
            }
            // Looked up directly because Member accepts only text and the state must be a whole
            // number. A missing state is refused, not taken as 0, which would mean purchased.
            const auto state = signedOrder.find("purchaseState");
            if (state == signedOrder.end() || !state->is_number_integer()) {
                why = "signed order has no purchase state";
                return Verdict::Refused;
            }
            // Tested before the general refusal below, which would otherwise take state 2 as well
            // and complete an order that is still waiting.
            if (*state == kOrderPending) {
                why = "the order is still pending";
                return Verdict::Pending;
            }
            if (*state != kOrderPurchased) {
                why = "the order was not purchased (state " + state->dump() + ")";
                return Verdict::Refused;
            }
            order.orderId = orderId;
            order.storeProductId = productId;
            return Verdict::Accepted;
        }
        if (!manager_.store_ ||
            !manager_.store_->VerifyReceipt(e.transactionID, e.storeSpecificId, payload)) {
            why = "the " + store + " receipt was not verified by its store";
            return Verdict::Refused;
        }
        // There is no signed order to read here, so the ids come from the delivered product, the
        // same ones the store has just verified.
        order.orderId = e.transactionID;
        order.storeProductId = e.storeSpecificId;
        return Verdict::Accepted;
    } catch (const std::exception& ex) {
        why = std::string("unreadable receipt: ") + ex.what();
        return Verdict::Refused;
    }
}

PurchaseProcessingResult IAPManager::StoreListener::ProcessPurchase(const StoreProduct& e) {
    // This starting value is what a refused purchase returns; the other two verdicts replace it.
    PurchaseProcessingResult result = PurchaseProcessingResult::Complete;
    std::string why;
    PurchaseEventArgs args{e, {}, {}};
    const Verdict verdict = Check(e, args, why);
    if (verdict == Verdict::Pending) {
        // Paid for later (a cash payment, say): the store delivers it again once completed.
        engine::Debugger::Warn("IAPManager: purchase " + e.transactionID + " of " + e.id +
                               " waits: " + why);
        manager_.OnPurchasePending.Raise(&e);
        result = PurchaseProcessingResult::Pending;
    } else if (verdict == Verdict::Accepted) {
        try {
            manager_.OnProcessPurchase.Raise(args);
            // Read only once the handlers have returned. If one throws, the catch answers Pending
            // whatever args.result held by then.
            result = args.result;
        } catch (const std::exception& ex) {
            // The credit may not have been stored: the store offers it again later.
            engine::Debugger::LogError("IAPManager: crediting " + e.transactionID +
                                       " failed: " + ex.what());
            result = PurchaseProcessingResult::Pending;
        }
    } else {
        engine::Debugger::LogError("IAPManager: purchase " + e.transactionID + " of " + e.id +
                                   " refused: " + why);
        manager_.OnPurchaseFailed.Raise(&e, PurchaseFailureReason::SignatureInvalid);
    }
    // Logged for all three verdicts, so this line alone does not mean that chips were credited.
    engine::Debugger::Log("IAPManager " + e.localizedTitle + " purchase processed");
    return result;
}

// Passes the store's own failures on unchanged, including a null product, which subscribers must
// expect.
void IAPManager::StoreListener::OnPurchaseFailed(const StoreProduct* product,
                                                 PurchaseFailureReason reason) {
    manager_.OnPurchaseFailed.Raise(product, reason);
}

}  // namespace game
