/*
 * Keeps the back-key handlers in push order and lets the last entry set the game-time scale. Awake
 * subscribes the single instance to the app's back event, which leads to OnBackKey. Register
 * writes its own scale directly, while UnRegister reads the scale of whichever entry is then last.
 */
#include "game/ui/BackKeyManager.h"

#include "engine/app/App.h"
#include "engine/core/Debugger.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"

namespace game {

P38_REGISTER_COMPONENT(BackKeyManager);

void BackKeyManager::Awake() {
    // A duplicate leaves before it subscribes, so one key press does not run the handlers twice.
    if (!engine::ClaimSingleInstance(Instance, this)) return;
    // Escape on the desktop and the Android back key both arrive as the app's back event.
    listener_ = engine::App::AddBackKeyListener([this] { OnBackKey(); });
}

void BackKeyManager::OnDestroy() {
    if (Instance == this && listener_) engine::App::RemoveBackKeyListener(listener_);
    engine::ReleaseSingleInstance(Instance, this);
}

void BackKeyManager::InitStart() {
    started_ = true;
}

void BackKeyManager::Register(std::string_view key, float timescale,
                              std::function<void()> callback) {
    if (ContainKey(key)) engine::Debugger::Error("#backInfo:{0} is exist", key);
    backInfos.push_back({std::string(key), timescale, std::move(callback)});
    engine::Time::timeScale = timescale;
}

void BackKeyManager::UnRegister(std::string_view key) {
    for (auto it = backInfos.rbegin(); it != backInfos.rend(); ++it) {
        if (it->Key == key) {
            // A reverse iterator's base() points one element further on, so the step forward is
            // needed to erase the match itself.
            backInfos.erase(std::next(it).base());
            break;
        }
    }
    // With scales 1 and then 0 pushed, removing the upper entry gives 1, while removing the lower
    // one keeps 0.
    SetTimeScale();
}

bool BackKeyManager::ContainKey(std::string_view key) const {
    for (const BackKeyInfo& info : backInfos) {
        if (info.Key == key) return true;
    }
    return false;
}

void BackKeyManager::SetTimeScale() {
    if (!backInfos.empty()) engine::Time::timeScale = backInfos.back().TimeScale;
}

void BackKeyManager::OnBackKey() {
    for (auto it = backInfos.rbegin(); it != backInfos.rend(); ++it) {
        if (it->Callback) {
            // A copy: the handler usually unregisters itself, which changes the list.
            const std::function<void()> callback = it->Callback;
            callback();
            return;
        }
    }
}

}  // namespace game
