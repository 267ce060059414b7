/*
 * Imitates a video ad service with timers in place of a real network. The order is Init, then
 * LoadAd once ready, then PlayAd, which uses up the loaded video; each answer reaches the listener
 * through Later. ready_, playing_ and loaded_ decide which requests are taken up, and one video
 * plays at a time.
 */
#include "game/monetise/SimulatedVideoNetwork.h"

#include <stdexcept>

#include "engine/core/Routine.h"

namespace game {
namespace {

engine::Routine RunLater(std::weak_ptr<SimulatedVideoNetwork> network, double seconds,
                         std::function<void(SimulatedVideoNetwork&)> step) {
    if (seconds > 0)
        co_await engine::WaitRealSeconds(seconds);
    else
        co_await engine::NextFrame();
    if (auto n = network.lock()) step(*n);
}

std::shared_ptr<VideoNetwork>& Current() {
    static std::shared_ptr<VideoNetwork> network;
    return network;
}

}  // namespace

VideoNetwork& GetVideoNetwork() {
    auto& n = Current();
    // Made on first use, and again after SetVideoNetwork was given null. It has to be a
    // shared_ptr, as Later relies on weak_from_this.
    if (!n) n = std::make_shared<SimulatedVideoNetwork>();
    return *n;
}

void SetVideoNetwork(std::shared_ptr<VideoNetwork> network) {
    Current() = std::move(network);
}

void SimulatedVideoNetwork::Later(double seconds,
                                  std::function<void(SimulatedVideoNetwork&)> step) {
    auto guarded = [step = std::move(step)](SimulatedVideoNetwork& n) {
        if (n.listener_) step(n);
    };
    engine::Routines::Start(RunLater(weak_from_this(), seconds, std::move(guarded)));
}

void SimulatedVideoNetwork::Init(const std::string& id, VideoNetworkListener* listener) {
    appId = id;
    listener_ = listener;
    ready_ = false;
    loaded_.clear();
    // ready_ stays false, so LoadAd only records its requests and the listener hears nothing.
    if (neverInitialise) return;
    Later(initSeconds, [](SimulatedVideoNetwork& n) {
        // Set before OnInitialized, so a LoadAd made from that callback is accepted.
        n.ready_ = true;
        n.listener_->OnLog("simulated video network ready");
        n.listener_->OnInitialized();
    });
}

void SimulatedVideoNetwork::Detach(VideoNetworkListener* listener) {
    if (listener_ != listener) return;
    listener_ = nullptr;
    playing_ = false;
}

void SimulatedVideoNetwork::LoadAd(const std::string& placementId) {
    loads.push_back(placementId);
    // A request dropped here gets no OnAdPlayable answer, though it is still listed in loads.
    if (!ready_ || playing_) return;
    Later(loadSeconds, [placementId](SimulatedVideoNetwork& n) {
        // playing_ is tested again because a video may have started during the wait. With fill
        // off, a video loaded earlier remains and is still reported as playable.
        if (n.fill && !n.playing_) n.loaded_.insert(placementId);
        n.listener_->OnAdPlayable(placementId, n.loaded_.count(placementId) > 0);
    });
}

void SimulatedVideoNetwork::PlayAd(const std::map<std::string, std::string>& options,
                                   const std::string& placementId) {
    // Both throws come before any change of state, so a failed call keeps the loaded video and the
    // queued outcome.
    if (failPlay) throw std::runtime_error("simulated play failure");
    if (!loaded_.count(placementId)) throw std::runtime_error("no video loaded for " + placementId);
    loaded_.erase(placementId);
    lastOptions = options;
    playing_ = true;
    ++plays;
    Outcome outcome = Outcome::Completed;
    if (!nextOutcomes.empty()) {
        outcome = nextOutcomes.front();
        nextOutcomes.pop_front();
    }
    // An unfinished view ends after a third: with videoSeconds at 30, it reports 10 s watched.
    const double watched = outcome == Outcome::Completed ? videoSeconds : videoSeconds / 3;
    Later(watched, [placementId, outcome, watched](SimulatedVideoNetwork& n) {
        n.playing_ = false;
        const AdFinishedEventArgs args{outcome == Outcome::Completed, watched};
        n.listener_->OnAdFinished(placementId, args);
        // The first callback may have detached the listener, so it is tested again.
        if (n.finishTwice && n.listener_) n.listener_->OnAdFinished(placementId, args);
    });
}

}  // namespace game
