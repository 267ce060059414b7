#include "game/monetise/AdManager.h"

#include "engine/core/SingleInstance.h"

namespace game {

P38_REGISTER_COMPONENT(AdManager);

void AdManager::Awake() {
    engine::ClaimSingleInstance(Instance, this);
}

void AdManager::OnDestroy() {
    engine::ReleaseSingleInstance(Instance, this);
}

void AdManager::InitStart() {
    started_ = true;
}

}  // namespace game
