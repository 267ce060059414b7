// The time service's reply: the body should be the Unix time in seconds. Any text either syncs
// the clock to a time the calendar can hold or leaves it on the device's time; then the
// game's local time and the UTC offset fix-up run on it as the launch runs them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/shell/TimeSync.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::TimeSync sync;
    bool synced = false;
    sync.onComplete = [&](bool s) { synced = s; };
    sync.Start();
    sync.OnReply(std::string_view(reinterpret_cast<const char*>(data), size));
    bool fixed = false;
    int64_t offset = 0;
    if (synced) sync.CheckTime(fixed, offset);
    const auto now = sync.Now();
    (void)now.Year();
    (void)sync.UtcNow(offset).Day();
    return 0;
}
