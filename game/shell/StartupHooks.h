#pragma once
// Where the record and configuration code meets services that other parts of the start-up
// own: the step machine (LoadingOrder), the game clock (TimeManager) and the report queue
// (ReportHelper). Their owners set these when they start; until then (tools, unit tests) the
// defaults below apply.
#include <cstdint>
#include <functional>

#include "game/shell/DateTime.h"

namespace game {

struct StartupHooks {
    // LoadingOrder::LoadingStep = step. Default: nothing.
    static inline std::function<void(int32_t step)> SetLoadingStep;
    // TimeManager::Now(). Default: the device's local time.
    static inline std::function<DateTime()> Now;
    // TimeManager::Sync. Default: false.
    static inline std::function<bool()> ClockSynced;
    // TimeManager::CheckTime(), on a synced launch once the record is loaded. Default: nothing.
    static inline std::function<void()> CheckTime;
    // Stores the pending report list ("ReportDataList"); true when it reached the disk.
    // Default: nothing to store (true).
    static inline std::function<bool()> SaveReportList;

    static void Step(int32_t step) {
        if (SetLoadingStep) SetLoadingStep(step);
    }
    static DateTime CurrentTime() { return Now ? Now() : DateTime::DeviceLocalNow(); }
    static bool Synced() { return ClockSynced && ClockSynced(); }
};

}  // namespace game
