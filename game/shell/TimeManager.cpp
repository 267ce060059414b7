/*
 * Connects TimeSync's clock decisions to the engine's frames, the web client and the start-up
 * hooks. Awake has to run before InitStart, because it installs the callback that moves start-up
 * on. InitStart then completes at once or starts RequestTime, while Update keeps feeding frame
 * time to the same TimeSync; whichever completes first decides the result.
 */
#include "game/shell/TimeManager.h"

#include "engine/core/Debugger.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"
#include "engine/net/WaitForRequest.h"
#include "engine/net/WebClient.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/StartupHooks.h"

namespace game {

P38_REGISTER_COMPONENT(TimeManager);

void TimeManager::Awake() {
    if (!engine::ClaimSingleInstance(Init, this)) return;
    sync_.onComplete = [](bool) { StartupHooks::Step(2); };
    StartupHooks::Now = &TimeManager::GameNow;
    StartupHooks::ClockSynced = [] { return Init && Init->Sync(); };
    StartupHooks::CheckTime = [] {
        if (Init) Init->CheckTime();
    };
}

void TimeManager::OnDestroy() {
    // A duplicate that failed to claim Init must leave the hooks alone, since they serve the
    // running clock. The test reads Init, so it precedes the release.
    if (Init == this) {
        StartupHooks::Now = nullptr;
        StartupHooks::ClockSynced = nullptr;
        StartupHooks::CheckTime = nullptr;
    }
    engine::ReleaseSingleInstance(Init, this);
}

void TimeManager::Update() {
    // Real frame time: the time-out must run even if something stood game time still.
    sync_.AddFrameTime(engine::Time::unscaledDeltaTime);
}

void TimeManager::InitStart() {
    sync_.Start();
    std::string url = BuildSettings::Url("TimeUrl");
    if (url.empty()) {
        sync_.OnReply(std::nullopt);
        return;
    }
    StartRoutine(RequestTime(std::move(url)));
}

engine::Routine TimeManager::RequestTime(std::string url) {
    request_ = engine::GetWebClient().Get(url);
    // The routine's own reference keeps the request alive across the wait; request_ is what
    // RequestPending reports.
    auto request = request_;
    co_await engine::WaitForRequest(request);
    if (request->Ok()) {
        // This parse only picks the log message, as OnReply gets the raw text. Once the sync has
        // completed, a late bad reply is not worth a warning.
        if (!sync_.SyncComplete() && !TimeSync::ParseServerTime(request->Text()))
            engine::Debugger::Warn("Time sync failed: the reply is not a time (" +
                                   std::to_string(request->Text().size()) + " bytes)");
        sync_.OnReply(request->Text());
    } else {
        if (!sync_.SyncComplete()) engine::Debugger::Warn("Time sync failed: " + request->Error());
        sync_.OnReply(std::nullopt);
    }
    request_.reset();
}

void TimeManager::TimeSynComplete(bool secc, DateTime time) {
    sync_.TimeSynComplete(secc, time);
}

void TimeManager::CheckTime() {
    GameData* record = GameDataManager::GameData.get();
    if (!record) return;
    // Both fields go by reference, so the offset is fixed in the record itself.
    sync_.CheckTime(record->TimeZoneFixed, record->BaseUtcOffset);
}

DateTime TimeManager::Now() {
    return sync_.Now();
}

DateTime TimeManager::UtcNow() {
    const GameData* record = GameDataManager::GameData.get();
    // Without a record the offset is 0 and UtcNow equals Now.
    return sync_.UtcNow(record ? record->BaseUtcOffset : 0);
}

DateTime TimeManager::GameNow() {
    return Init ? Init->Now() : TimeSync::DeviceLocalNow();
}

}  // namespace game
