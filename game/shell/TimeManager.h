#pragma once
// The game clock (TimeManager::Init): server time from the time service once per launch,
// then advanced by the device's tick counter, with the UTC offset fixed per installation.
// Start-up step 0 calls InitStart; the first completion (reply, failure, or 10 s of frames
// without an answer) moves start-up to step 2, and anything later is ignored. Without a
// server time Now() is the device's local time. The decisions live in TimeSync.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/shell/DateTime.h"
#include "game/shell/TimeSync.h"

namespace engine {
class WebRequest;
}

namespace game {

class TimeManager : public engine::Component {
  public:
    static inline TimeManager* Init = nullptr;

    void Awake() override;
    void OnDestroy() override;
    // Counts the time-out while the sync waits.
    void Update() override;

    // Start-up step 0: asks the time service (the "TimeUrl" setting; empty = offline, which
    // completes unsynced at once).
    void InitStart();
    // Completion: only the first of the launch acts; it sets start-up step 2.
    void TimeSynComplete(bool secc, DateTime time);
    // Once the record is loaded, on a synced launch (GameDataManager::InitStart).
    void CheckTime();

    DateTime Now();
    DateTime UtcNow();
    bool Sync() const { return sync_.Sync(); }
    bool SyncComplete() const { return sync_.SyncComplete(); }
    const TimeSync& sync() const { return sync_; }
    // The time request is still under way (it may outlive the sync's time-out).
    bool RequestPending() const { return request_ != nullptr; }

    // The game clock of the running game: TimeManager::Init's, or the device's local time
    // when there is none (tools, tests of other parts).
    static DateTime GameNow();

  private:
    engine::Routine RequestTime(std::string url);

    TimeSync sync_;
    std::shared_ptr<engine::WebRequest> request_;
};

}  // namespace game
