/*
 * Reads the device times from the current process clock on every call and keeps nothing.
 */
#include "engine/device/DeviceClock.h"

#include "engine/core/Clock.h"

namespace engine {

int64_t DeviceUtcNowMillis() {
    return GetClock().UtcUnixMillis();
}
int64_t DeviceLocalNowMillis() {
    const Clock& clock = GetClock();
    // An offset of +120 minutes adds 7,200,000 ms.
    return clock.UtcUnixMillis() + int64_t{clock.UtcOffsetMinutes()} * 60000;
}
int32_t DeviceUtcOffsetMinutes() {
    return GetClock().UtcOffsetMinutes();
}
int32_t DeviceTickCount() {
    return GetClock().TickCount();
}

}  // namespace engine
