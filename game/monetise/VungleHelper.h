#pragma once
// The rewarded-video service: starts the video network, keeps the placement loaded (again
// about every 30 s of real time while it is not playable), knows whether a video can be shown
// now (Playable: the network has one AND the player's videos today are fewer than the
// configuration's VideoPlayCount), shows it, and hands each finished video's result to the
// screen registered last. A long-lived service of the first scene: the first copy to wake is
// VungleHelper::Instance and survives scene loads; a duplicate destroys itself at once.
//
// A video's end is honoured once: a network that reports the same video's end twice, or an
// end with no video shown, reaches no screen (so it cannot pay twice).
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/monetise/ADEventArgs.h"
#include "game/monetise/ServiceEvent.h"
#include "game/monetise/VideoNetwork.h"
#include "game/monetise/VungleFinishAction.h"

namespace game {

class VungleHelper : public engine::Component, public VideoNetworkListener {
  public:
    static inline VungleHelper* Instance = nullptr;
    // Raised whenever Playable is worked out again.
    static inline ServiceEvent<VungleHelper*, ADEventArgs> adPlayableEvent;

    std::map<std::string, bool> PlacementState;
    std::vector<std::string> PlacementName;
    std::vector<VungleFinishAction> VungleFinishActionList;
    bool IsInitialized = false;
    float Delay = 30;

    bool Playable() const { return playable_; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Start-up step 4: starts the video network and the first load.
    void InitStart();
    // InitStart has run in this launch.
    bool started() const { return started_; }

    // Counts the day's video and shows the first placement.
    void playAd();
    void Register(const std::string& screen, std::function<void(bool)> callback);
    void UnRegister(const std::string& screen);
    // Empty id: every placement.
    engine::Routine DelayLoadAd(std::string placementID);
    engine::Routine DelayLoadAd_Refresh(std::string placementID);

    // VideoNetworkListener.
    void OnInitialized() override;
    void OnAdPlayable(const std::string& placementId, bool playable) override;
    void OnLog(const std::string& message) override;
    void OnAdFinished(const std::string& placementId, const AdFinishedEventArgs& args) override;

  private:
    void SetPlayable(bool value);
    void Load(const std::string& placementId);

    bool playable_ = false;
    bool started_ = false;
    bool showing_ = false;  // a video was started and its end has not come yet
};

}  // namespace game
