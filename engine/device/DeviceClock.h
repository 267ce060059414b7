#pragma once
// The device's clocks as the game reads them, all from the process Clock (engine/core/Clock.h),
// so a test running on a VirtualClock controls them: the wall clock in UTC and local time, the
// time-zone offset, and the 32-bit millisecond tick counter that wraps from 2^31 - 1 to -2^31.
#include <cstdint>

namespace engine {

int64_t DeviceUtcNowMillis();
// UTC plus the device's time-zone offset, as milliseconds since 1970-01-01 00:00 local time.
int64_t DeviceLocalNowMillis();
int32_t DeviceUtcOffsetMinutes();
int32_t DeviceTickCount();

// Milliseconds from `earlier` to `later` of the tick counter, correct across one wrap.
inline int32_t TickDifference(int32_t later, int32_t earlier) {
    return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

}  // namespace engine
