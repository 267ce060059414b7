/*
 * Waking claims the static Init slot and destruction releases it, while InitStart sets the flag
 * that started() reports.
 */
#include "game/device/AudioManager.h"

#include "engine/core/SingleInstance.h"

namespace game {

P38_REGISTER_COMPONENT(AudioManager);

void AudioManager::Awake() {
    engine::ClaimSingleInstance(Init, this);
}

void AudioManager::OnDestroy() {
    engine::ReleaseSingleInstance(Init, this);
}

void AudioManager::InitStart() {
    started_ = true;
}

}  // namespace game
