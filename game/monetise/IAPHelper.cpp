#include "game/monetise/IAPHelper.h"

#include <algorithm>

#include "engine/core/Debugger.h"
#include "engine/core/Resources.h"
#include "engine/core/SingleInstance.h"
#include "game/monetise/GroupedNumber.h"
#include "game/monetise/IAPManager.h"
#include "game/progress/SaveService.h"
#include "game/progress/Tombstone.h"
#include "game/report/AppFlyerHelper.h"
#include "game/report/ReportHelper.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/LanguageService.h"
#include "game/shell/XmlConfigManager.h"
#include "game/ui/DialogPanel.h"
#include "game/ui/MessagePanel.h"

namespace game {

P38_REGISTER_COMPONENT(IAPHelper);

// Position ties a pack to its store ids: InitStart, Buy(int) and the crediting handler use one
// index across these lists, so a pack must be added, moved or removed in all of them together.
const std::array<std::string, 6> IAPHelper::GoodsIds = {
    "6000000chips", "2400000chips", "850000chips", "300000chips", "130000chips", "46000chips"};
const std::array<std::string, 6> IAPHelper::ANDROIDIDs = {
    "com.tarnwick.roulette.chips.6000000", "com.tarnwick.roulette.chips.2400000",
    "com.tarnwick.roulette.chips.850000",  "com.tarnwick.roulette.chips.300000",
    "com.tarnwick.roulette.chips.130000",  "com.tarnwick.roulette.chips.46000"};
// These three copies need ANDROIDIDs defined above them: such objects in one source file are
// initialised in order of definition, and a copy placed earlier would read an array not yet built.
const std::array<std::string, 6> IAPHelper::WSAIDs = IAPHelper::ANDROIDIDs;
const std::array<std::string, 6> IAPHelper::iOSIDs = IAPHelper::ANDROIDIDs;
const std::array<std::string, 6> IAPHelper::AmazonIDs = IAPHelper::ANDROIDIDs;

void IAPHelper::Awake() {
    // A copy that loses the claim leaves here, before it can touch the notice hook.
    if (!engine::ClaimSingleInstance(Instance, this)) return;
    // The reissue notice is the shop's notice, unless someone (a test) listens already.
    if (!ReportHelper::SendNotice) {
        // Looks up Instance at each call instead of capturing this, so the hook keeps no pointer
        // to a service that has gone.
        ReportHelper::SendNotice = [](const std::string& desc, const std::string& btn) {
            if (Instance) Instance->SendNotice(desc, btn);
        };
        ownsReissueNotice_ = true;
    }
}

void IAPHelper::OnDestroy() {
    // A duplicate must not enter this block, or its destruction would shut the store down under
    // the live service. The handlers capture this, so they have to be removed before the object
    // goes.
    if (Instance == this) {
        if (ownsReissueNotice_) ReportHelper::SendNotice = nullptr;
        if (IAPManager* m = IAPManager::Instance()) {
            m->OnPurchaseFailed.Remove(failedId_);
            m->OnProcessPurchase.Remove(processId_);
            m->OnPurchasingDisabled.Remove(disabledId_);
            m->OnPurchasePending.Remove(pendingId_);
        }
        // The service lives as long as the run: the store stops delivering with it.
        IAPManager::Shutdown();
    }
    engine::ReleaseSingleInstance(Instance, this);
}

void IAPHelper::InitStart() {
    // A second run would subscribe every handler twice and overwrite the ids that OnDestroy needs
    // to remove the first set.
    if (init) return;
    init = true;
    IAPSettings settings;
    settings.SandboxEnabled = true;
    settings.GooglePublicKey = BuildSettings::Get("GooglePublicKey");
    settings.PackageName = BuildSettings::Get("StorePackageName");
    // The list is an optional, and Initialize throws when it is unset.
    settings.Products.emplace();
    for (size_t i = 0; i < GoodsIds.size(); ++i) {
        MarketProduct p;
        p.Id = GoodsIds[i];
        p.GooglePlayProductId = ANDROIDIDs[i];
        p.IosStoreProductId = iOSIDs[i];
        p.WindowsStoreProductId = WSAIDs[i];
        p.AmazonStoreProductId = AmazonIDs[i];
        p.Type = ProductType::Consumable;
        settings.Products->push_back(std::move(p));
    }
    IAPManager::Initialize(settings);
    IAPManager* m = IAPManager::Instance();
    // Subscribing after Initialize misses nothing, because the store calls its listener in a later
    // frame than the call that caused it.
    failedId_ = m->OnPurchaseFailed.Add([this](const StoreProduct* p, PurchaseFailureReason r) {
        Instance_OnPurchaseFailed(p, r);
    });
    processId_ =
        m->OnProcessPurchase.Add([this](PurchaseEventArgs& e) { Instance_OnProcessPurchase(e); });
    disabledId_ = m->OnPurchasingDisabled.Add([this] { Instance_OnPurchasingDisabled(); });
    pendingId_ =
        m->OnPurchasePending.Add([this](const StoreProduct* p) { Instance_OnPurchasePending(p); });
}

void IAPHelper::Buy(std::string_view goodsId) {
    if (IAPManager* m = IAPManager::Instance()) m->Purchase(goodsId, "");
}

void IAPHelper::Buy(int index) {
    // Buy(2) asks for "850000chips"; -1 or 6 is logged and starts no purchase.
    if (index < 0 || index >= static_cast<int>(GoodsIds.size())) {
        engine::Debugger::Warn("IAPHelper.Buy: no pack {0}", index);
        return;
    }
    Buy(GoodsIds[static_cast<size_t>(index)]);
}

void IAPHelper::GetProducts() {
    IAPManager* m = IAPManager::Instance();
    if (!m) throw std::runtime_error("the purchase manager has not started");
    // If this throws because the store has not started, skusInfo keeps its former contents.
    skusInfo = m->GetProducts();
}

void IAPHelper::SendNotice(const std::string& desc, const std::string& btn) {
    // Looked up until found, then kept. NoticeShown reads the same pointer, so it sees no canvas
    // before the first notice.
    if (!UIParent) UIParent = node()->FindChild("IAPCanvas");
    if (UIParent && !UIParent->activeSelf()) UIParent->SetActive(true);
    // Without its own canvas (a bare service in a test), over the scene's.
    engine::Node* parent = UIParent ? UIParent : DialogPanel::Canvas();
    engine::Node* panel =
        parent ? engine::Resources::LoadLayout(MessagePanel::Path, parent) : nullptr;
    auto* message = panel ? panel->GetComponent<MessagePanel>() : nullptr;
    if (!message) {
        engine::Debugger::Warn("IAPHelper notice not shown: " + desc);
        return;
    }
    message->Init(desc, btn);
}

void IAPHelper::Instance_OnProcessPurchase(PurchaseEventArgs& e) {
    const StoreProduct& product = e.purchasedProduct;
    const std::string& tx = product.transactionID;
    engine::Debugger::Log("#### Instance_OnProcessPurchase," + tx);
    ::game::GameData* record = GameDataManager::GameData.get();
    if (!record || tx.empty() || e.orderId.empty()) {
        engine::Debugger::LogError("#### purchase " + tx + " of " + product.id +
                                   " cannot be credited now (no record or no transaction id); "
                                   "left with the store");
        e.result = PurchaseProcessingResult::Pending;
        return;
    }
    auto& credited = record->CreditedOrderList;
    if (std::find(credited.begin(), credited.end(), e.orderId) != credited.end()) {
        engine::Debugger::Warn("#### order " + e.orderId + " was credited before; completed again");
        e.result = PurchaseProcessingResult::Complete;
        return;
    }
    // The pack of the product really bought, never of the id the delivery names.
    const auto index = CatalogueIndex(e.storeProductId);
    const std::string goodsId = index ? GoodsIds[*index] : e.storeProductId;
    if (goodsId != product.id)
        engine::Debugger::Warn("#### purchase " + tx + " names " + product.id + " but bought " +
                               goodsId + ": " + goodsId + " is credited");
    const StoreItem* pack = nullptr;
    if (auto config = XmlConfigManager::Instance()->XmlConfig)
        for (const StoreItem& item : config->StoreItemList)
            if (item.GoodsId == goodsId) {
                pack = &item;
                break;
            }
    if (!pack) {
        engine::Debugger::LogError("#### purchase " + tx + ": no shop pack sells " + goodsId +
                                   "; left with the store for a later configuration");
        SendNotice(LanguageService::Instance().GetFromFile("Common", "BUY_FAILED"), "");
        e.result = PurchaseProcessingResult::Pending;
        return;
    }
    const int32_t amount = pack->TotalCoin;
    const std::string price = pack->Price;  // the configuration may change under the calls below
    Tombstone::Instance().AddResource(amount, Tombstone::kChips, "IAPBuy", 0);
    credited.push_back(e.orderId);
    // The store may consume the purchase only once the credit is on disk.
    if (!SaveService::SaveData()) {
        engine::Debugger::LogError("#### purchase " + tx +
                                   " credited but the record was not stored; left with the store");
        e.result = PurchaseProcessingResult::Pending;
    }
    SendNotice(LanguageService::Instance().GetFromFile("Common", "BUY_CONTENT", "",
                                                       {GroupedNumber(amount)}),
               "");
    if (tx.starts_with("GPA"))
        if (auto* af = AppFlyerHelper::Instance) af->TrackIAP(e.storeProductId, amount, price);
    if (auto* r = ReportHelper::Instance)
        r->Pay2(tx, "GooglePlay", e.storeProductId, 1, "Chip", amount, record->PlayerChip);
}

// The product may be null when the store does not know it, so the handler works from the reason
// alone.
void IAPHelper::Instance_OnPurchaseFailed(const StoreProduct* /*product*/,
                                          PurchaseFailureReason reason) {
    engine::Debugger::Log("## OnPurchaseFailed:" + std::string(ReasonName(reason)));
    // A notice on screen already says what happened (a store that tells the player itself).
    const std::string_view key = FailureNotice(reason);
    if (!key.empty() && !NoticeShown())
        SendNotice(LanguageService::Instance().GetFromFile("Common", key), "");
}

// Looks only at the service's own canvas; a notice that SendNotice had to put on the dialog canvas
// is not counted. Destroyed or inactive children are passed over, so a notice already closed does
// not hold back a new one.
bool IAPHelper::NoticeShown() const {
    if (!UIParent || !UIParent->activeInHierarchy()) return false;
    for (const auto& child : UIParent->children())
        if (!child->destroyed() && child->activeSelf() && child->GetComponent<MessagePanel>())
            return true;
    return false;
}

void IAPHelper::Instance_OnPurchasePending(const StoreProduct* /*product*/) {
    SendNotice(LanguageService::Instance().GetFromFile("Common", "BUY_PENDING"), "");
}

// Compares whole ids, list by list, and returns the position of the first match. The result does
// not tell which store the id belongs to, only which pack it is.
std::optional<size_t> IAPHelper::CatalogueIndex(std::string_view storeProductId) {
    for (const auto* ids : {&ANDROIDIDs, &AmazonIDs, &iOSIDs, &WSAIDs})
        for (size_t i = 0; i < ids->size(); ++i)
            if ((*ids)[i] == storeProductId) return i;
    return std::nullopt;
}

// The switch has no default: Unknown, and any reason added later without a case, ends at BUY_ERROR
// instead of passing in silence.
std::string_view IAPHelper::FailureNotice(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::UserCancelled:
        case PurchaseFailureReason::DuplicateTransaction:  // its chips came the first time
            return "";
        case PurchaseFailureReason::PaymentDeclined:
            return "BUY_DECLINED";
        case PurchaseFailureReason::SignatureInvalid:
            return "BUY_REFUSED";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "BUY_BUSY";
        case PurchaseFailureReason::PurchasingUnavailable:
        case PurchaseFailureReason::ProductUnavailable:
            return "BUY_UNAVAILABLE";
        case PurchaseFailureReason::Unknown:
            break;
    }
    return "BUY_ERROR";
}

void IAPHelper::Instance_OnPurchasingDisabled() {
    engine::Debugger::Log("##  OnPurchasingDisabled");
}

}  // namespace game
