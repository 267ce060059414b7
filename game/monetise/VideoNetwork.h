#pragma once
// The rewarded-video network as the game uses it: started once with the app id, asked to load
// and play placements, and told of the sound switch and of the app going to the background.
// Its answers arrive later through the listener, on the main thread. The desktop build and the
// tests use SimulatedVideoNetwork; a phone build installs its own with SetVideoNetwork.
#include <map>
#include <memory>
#include <string>

namespace game {

// How a shown video ended.
struct AdFinishedEventArgs {
    bool IsCompletedView = false;
    double TimeWatched = 0;  // seconds
};

class VideoNetworkListener {
  public:
    virtual ~VideoNetworkListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnAdPlayable(const std::string& placementId, bool playable) = 0;
    virtual void OnLog(const std::string& message) = 0;
    virtual void OnAdFinished(const std::string& placementId, const AdFinishedEventArgs& args) = 0;
};

class VideoNetwork {
  public:
    virtual ~VideoNetwork() = default;
    virtual void Init(const std::string& appId, VideoNetworkListener* listener) = 0;
    // `listener` goes away: nothing more is delivered to it.
    virtual void Detach(VideoNetworkListener* listener) = 0;
    virtual void LoadAd(const std::string& placementId) = 0;
    // Throws when the placement cannot be shown now.
    virtual void PlayAd(const std::map<std::string, std::string>& options,
                        const std::string& placementId) = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
};

// The process's network (a SimulatedVideoNetwork unless another was installed).
VideoNetwork& GetVideoNetwork();
void SetVideoNetwork(std::shared_ptr<VideoNetwork> network);

}  // namespace game
