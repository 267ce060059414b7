#include "game/monetise/PurchasingStore.h"

#include "game/monetise/BrowserStore.h"
#include "game/monetise/SimulatedStore.h"
#include "game/shell/GameDataManager.h"

namespace game {
namespace {

std::shared_ptr<PurchasingStore>& Current() {
    static std::shared_ptr<PurchasingStore> store;
    return store;
}

}  // namespace

PurchasingStore& GetPurchasingStore() {
    auto& store = Current();
#ifdef __EMSCRIPTEN__
    // A page has no app store to sell through: the packs are shown, bought in the app only.
    if (!store) store = std::make_shared<BrowserStore>();
#else
    if (!store) store = SimulatedStore::ForBuild(GameDataManager::Instance()->AmazonVisible);
#endif
    return *store;
}

void SetPurchasingStore(std::shared_ptr<PurchasingStore> store) {
    Current() = std::move(store);
}

}  // namespace game
