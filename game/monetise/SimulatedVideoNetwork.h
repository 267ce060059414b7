#pragma once
// The video network of the desktop build and the tests: it is ready `initSeconds` after Init,
// a load makes the placement playable `loadSeconds` later (or reports it not playable when
// there is no fill), and a shown video ends `videoSeconds` later, watched to the end or
// skipped as the test asks. All waits are real time (they run while a dialog stops game
// time). While a video plays, the app's sound state and pauses are recorded.
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/monetise/VideoNetwork.h"

namespace game {

class SimulatedVideoNetwork final : public VideoNetwork,
                                    public std::enable_shared_from_this<SimulatedVideoNetwork> {
  public:
    enum class Outcome { Completed, Skipped };

    void Init(const std::string& appId, VideoNetworkListener* listener) override;
    void Detach(VideoNetworkListener* listener) override;
    void LoadAd(const std::string& placementId) override;
    void PlayAd(const std::map<std::string, std::string>& options,
                const std::string& placementId) override;
    void SetSoundEnabled(bool enabled) override { soundEnabled = enabled; }
    void OnPause() override { ++pauses; }
    void OnResume() override { ++resumes; }

    // Controls and what the tests read back.
    double initSeconds = 0.5;
    double loadSeconds = 2;
    double videoSeconds = 15;
    bool neverInitialise = false;
    bool fill = true;                  // loads succeed
    bool failPlay = false;             // the play call throws
    bool finishTwice = false;          // each video's end is reported twice
    std::deque<Outcome> nextOutcomes;  // then Completed
    bool soundEnabled = true;
    int pauses = 0, resumes = 0;
    int plays = 0;
    std::vector<std::string> loads;
    std::string appId;
    std::map<std::string, std::string> lastOptions;
    bool playing() const { return playing_; }

  private:
    void Later(double seconds, std::function<void(SimulatedVideoNetwork&)> step);

    VideoNetworkListener* listener_ = nullptr;
    std::set<std::string> loaded_;
    bool ready_ = false;
    bool playing_ = false;
};

}  // namespace game
