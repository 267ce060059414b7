#include "game/monetise/PurchasingStore.h"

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
    if (!store) store = SimulatedStore::ForBuild(GameDataManager::Instance()->AmazonVisible);
    return *store;
}

void SetPurchasingStore(std::shared_ptr<PurchasingStore> store) {
    Current() = std::move(store);
}

}  // namespace game
