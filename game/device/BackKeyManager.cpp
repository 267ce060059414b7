/*
 * Each copy tries to claim Instance when it wakes and releases it when destroyed; InitStart sets
 * the flag behind started().
 */
#include "game/device/BackKeyManager.h"

#include "engine/core/SingleInstance.h"

namespace game {

P38_REGISTER_COMPONENT(BackKeyManager);

void BackKeyManager::Awake() {
    engine::ClaimSingleInstance(Instance, this);
}

void BackKeyManager::OnDestroy() {
    engine::ReleaseSingleInstance(Instance, this);
}

void BackKeyManager::InitStart() {
    started_ = true;
}

}  // namespace game
