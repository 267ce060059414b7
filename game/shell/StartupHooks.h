#pragma once
// Where the record and configuration code meets services that other parts of the start-up
// own: the step machine (LoadingOrder), the game clock (TimeManager), the report queue
// (ReportHelper) and the progress ledger (Tombstone). Their owners set these when they start;
// until then (tools, unit tests) the defaults below apply.
#include <cstdint>
#include <functional>
#include <string>

#include "game/shell/DateTime.h"

namespace game {

// What the record asks of the progress ledger (saving is SaveService's, above both). Plain
// pointers, so they are set before any dynamic initialiser runs. Default: no ledger (nothing
// to do).
struct LedgerHooks {
    void (*Init)() = nullptr;                      // once the record is loaded and fitted
    void (*AddPlayTime)(float seconds) = nullptr;  // the play-time achievement's counter
    std::string (*DataId)() = nullptr;             // the record's id as the ledger keeps it
};

struct StartupHooks {
    // LoadingOrder::LoadingStep = step. Default: nothing.
    static inline std::function<void(int32_t step)> SetLoadingStep;
    // TimeManager::Now(). Default: the device's local time.
    static inline std::function<DateTime()> Now;
    // TimeManager::Sync. Default: false.
    static inline std::function<bool()> ClockSynced;
    // TimeManager::CheckTime(), on a synced launch once the record is loaded. Default: nothing.
    static inline std::function<void()> CheckTime;
    // Puts the pending report list ("ReportDataList") in the store for the record's flush to
    // write with it; false when it could not be encoded. Default: nothing to store (true).
    static inline std::function<bool()> StageReportList;
    // Tells the player that progress cannot be saved (GameDataManager calls it once a session,
    // when saves keep failing). Default: nothing shown.
    static inline std::function<void()> SavesFailing;
    // Books a round the last launch drew but did not book (GameDataManager::RoundKey's text),
    // once the ledger is initialised. Default: nothing (no table in the program).
    static inline std::function<void(const std::string& journal)> BookRoundInFlight;

    // The ledger sits above the record: it installs these when the program starts
    // (Tombstone.cpp), so every record load reaches it.
    static inline LedgerHooks ledger;

    static void Step(int32_t step) {
        if (SetLoadingStep) SetLoadingStep(step);
    }
    static DateTime CurrentTime() { return Now ? Now() : DateTime::DeviceLocalNow(); }
    static bool Synced() { return ClockSynced && ClockSynced(); }
};

}  // namespace game
