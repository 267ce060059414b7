/*
 * Runs the cycle of loading, offering, showing and reloading a rewarded video. InitStart registers
 * this object as the network's listener; the load routines then wait for OnInitialized,
 * OnAdPlayable turns the network's answer into the playable state, and OnAdFinished passes the
 * result on and starts the next load. PlacementState, Delay and playable_ are shared by the
 * routines, Update and the listener calls, so a load has to reset all three together.
 */
#include "game/monetise/VungleHelper.h"

#include "engine/core/Debugger.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"
#include "game/progress/Tombstone.h"
#include "game/rules/AchievementStatus.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/XmlConfigManager.h"

namespace game {

P38_REGISTER_COMPONENT(VungleHelper);

namespace {

constexpr float kRefreshSeconds = 30;

// Without a configuration the limit is 0, so once a player record exists no video counts as
// playable.
int32_t DailyLimit() {
    auto config = XmlConfigManager::Instance()->XmlConfig;
    return config ? config->VideoPlayCount : 0;
}

}  // namespace

void VungleHelper::Awake() {
    engine::ClaimSingleInstance(Instance, this);
}

void VungleHelper::OnDestroy() {
    // A duplicate skips this, so its removal does not cut the first copy off from the network.
    if (Instance == this) GetVideoNetwork().Detach(this);
    engine::ReleaseSingleInstance(Instance, this);
}

void VungleHelper::InitStart() {
    if (started_) return;
    started_ = true;
    VungleFinishActionList.clear();
    PlacementState.clear();
    // The placement goes into the map as not playable first; PlacementName is then copied from the
    // map's keys, and playAd uses its first entry.
    PlacementState[BuildSettings::Get("VunglePlacementId")] = false;
    GetVideoNetwork().Init(BuildSettings::Get("VungleAppId"), this);
    PlacementName.clear();
    for (const auto& [id, state] : PlacementState)
        PlacementName.push_back(id);
    StartRoutine(DelayLoadAd(""));
}

void VungleHelper::SetPlayable(bool value) {
    playable_ = value;
    adPlayableEvent.Raise(this, ADEventArgs{value});
}

// Marks the placement as not playable until OnAdPlayable reports on the new load.
void VungleHelper::Load(const std::string& placementId) {
    GetVideoNetwork().LoadAd(placementId);
    PlacementState[placementId] = false;
}

engine::Routine VungleHelper::DelayLoadAd(std::string placementID) {
    for (bool ready = false; !ready;) {
        // The flag is read before the wait, so even an already started network costs one 0.2 s
        // pause before loading.
        ready = IsInitialized;
        co_await engine::WaitRealSeconds(0.2);
    }
    if (!placementID.empty()) {
        Load(placementID);
        Delay = kRefreshSeconds;
        SetPlayable(false);
        co_return;
    }
    for (const std::string& id : PlacementName) {
        // Spaces the loads: with two placements the second is requested a second after the first.
        co_await engine::WaitRealSeconds(1);
        Load(id);
        Delay = kRefreshSeconds;
        engine::Debugger::Log("Vungle DelayLoadAd" + id);
        SetPlayable(false);
    }
}

engine::Routine VungleHelper::DelayLoadAd_Refresh(std::string placementID) {
    for (bool ready = false; !ready;) {
        ready = IsInitialized;
        co_await engine::WaitRealSeconds(0.2);
    }
    std::vector<std::string> ids =
        placementID.empty() ? PlacementName : std::vector<std::string>{placementID};
    for (const std::string& id : ids) {
        // A placement that is already playable keeps its video; only the others are asked for
        // again.
        if (PlacementState[id]) continue;
        Load(id);
        Delay = kRefreshSeconds;
        SetPlayable(false);
    }
}

void VungleHelper::Update() {
    if (!IsInitialized) return;
    // Counts down in unscaled time, so a stopped game still refreshes. The refresh starts on the
    // first frame that finds Delay below zero.
    if (Delay >= 0) {
        Delay -= engine::Time::unscaledDeltaTime;
        return;
    }
    // Reset before the routine starts, or the next frame would start another one.
    Delay = kRefreshSeconds;
    StartRoutine(DelayLoadAd_Refresh(""));
}

void VungleHelper::OnInitialized() {
    IsInitialized = true;
}

void VungleHelper::OnLog(const std::string& message) {
    engine::Debugger::Log("### Vungle_OnOnLogEvent:" + message);
}

void VungleHelper::OnAdPlayable(const std::string& placementId, bool playable) {
    engine::Debugger::Log(std::string("adPlayableEvent: ") + (playable ? "True" : "False"));
    engine::Debugger::Log("placementID:" + placementId);
    PlacementState[placementId] = playable;
    const ::game::GameData* record = GameDataManager::GameData.get();
    // With a limit of 5, a player at 4 videos today gets the offer and one at 5 does not. Before a
    // record exists the limit is not applied.
    SetPlayable(playable && (!record || record->DayVideoCount < DailyLimit()));
}

void VungleHelper::playAd() {
    if (::game::GameData* record = GameDataManager::GameData.get()) {
        ++record->DayVideoCount;
        GetVideoNetwork().SetSoundEnabled(record->IsMusicOpen);
    }
    if (PlacementName.empty()) return;
    try {
        GetVideoNetwork().PlayAd({{"orientation", "landscape"}}, PlacementName.front());
        // Reached only when PlayAd did not throw, so a failed start leaves no end to wait for.
        showing_ = true;
    } catch (const std::exception& e) {
        engine::Debugger::Warn("Vungle playAd failed: {0}", e.what());
    }
}

void VungleHelper::OnAdFinished(const std::string& placementId, const AdFinishedEventArgs& args) {
    engine::Debugger::Log("onAdFinishedEvent. watched: , placementID: " + placementId +
                          ", TimeWatched: " + std::to_string(args.TimeWatched) +
                          ", IsCompletedView: " + (args.IsCompletedView ? "True" : "False"));
    if (!showing_) {
        // A second report of the same end, or an end of nothing we showed.
        engine::Debugger::Warn("Vungle: a video end with no video showing is ignored");
        return;
    }
    showing_ = false;
    // Counts skipped videos too, since IsCompletedView is not looked at here.
    Tombstone::Instance().AchieveAddFactor(AchievementStatus::VideoLover, 1.0f);
    if (!VungleFinishActionList.empty()) {
        // Copied out of the list, because the callback may register or unregister screens while it
        // runs.
        auto callback = VungleFinishActionList.back().Callback;
        if (callback) callback(args.IsCompletedView);
    }
    StartRoutine(DelayLoadAd(placementId));
}

void VungleHelper::Register(const std::string& screen, std::function<void(bool)> callback) {
    // A known screen gets its new callback in its old position: after Menu and Shop, registering
    // Menu again leaves Shop as the receiver.
    for (VungleFinishAction& a : VungleFinishActionList)
        if (a.Screen == screen) {
            a.Callback = std::move(callback);
            return;
        }
    VungleFinishActionList.push_back({screen, std::move(callback)});
}

void VungleHelper::UnRegister(const std::string& screen) {
    for (auto it = VungleFinishActionList.begin(); it != VungleFinishActionList.end(); ++it)
        if (it->Screen == screen) {
            VungleFinishActionList.erase(it);
            return;
        }
}

void VungleHelper::OnApplicationPause(bool paused) {
    if (!started_) return;
    if (paused) {
        GetVideoNetwork().OnPause();
        engine::Debugger::Log("Vungle.onPause()");
    } else {
        GetVideoNetwork().OnResume();
        engine::Debugger::Log("Vungle.onResume()");
    }
}

}  // namespace game
