#include "game/monetise/BrowserStore.h"

#include "engine/core/Debugger.h"
#include "engine/core/Routine.h"
#include "game/monetise/IAPHelper.h"
#include "game/shell/LanguageService.h"

namespace game {
namespace {

// The store's answers come a frame later, as every store's do.
engine::Routine NextFrameThen(std::weak_ptr<BrowserStore> store, std::function<void()> step) {
    co_await engine::NextFrame();
    if (store.lock()) step();
}

}  // namespace

void BrowserStore::Initialize(IStoreListener* listener, const ConfigurationBuilder& builder) {
    listener_ = listener;
    products_.clear();
    for (const ProductDefinition& d : builder.products) {
        auto it = d.storeIds.find(StoreNames::GooglePlay);
        StoreProduct p;
        p.id = d.id;
        p.storeSpecificId = it != d.storeIds.end() ? it->second : d.id;
        p.type = d.type;
        p.localizedTitle = d.id;
        products_.push_back(std::move(p));
    }
    engine::Routines::Start(NextFrameThen(weak_from_this(), [this] {
        if (!listener_) return;
        if (products_.empty())
            listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        else
            listener_->OnInitialized(this);
    }));
}

void BrowserStore::Detach(IStoreListener* listener) {
    if (listener_ == listener) listener_ = nullptr;
}

const StoreProduct* BrowserStore::WithID(std::string_view id) const {
    for (const StoreProduct& p : products_)
        if (p.id == id) return &p;
    return nullptr;
}

void BrowserStore::InitiatePurchase(const StoreProduct& product, std::string_view) {
    engine::Debugger::Log("BrowserStore: {0} is sold in the app only", product.id);
    if (IAPHelper::Instance)
        IAPHelper::Instance->SendNotice(
            LanguageService::Instance().GetFromFile("Common", "BUY_IN_APP"), "");
    StoreProduct failed = product;
    engine::Routines::Start(NextFrameThen(weak_from_this(), [this, failed] {
        if (listener_)
            listener_->OnPurchaseFailed(&failed, PurchaseFailureReason::PurchasingUnavailable);
    }));
}

}  // namespace game
