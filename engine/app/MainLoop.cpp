#include "engine/app/MainLoop.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

void RunMainLoop(bool paced, std::function<bool()> frame, std::function<void()> finish) {
    using SteadyClock = std::chrono::steady_clock;
    auto nextFrame = SteadyClock::now();
    while (frame()) {
        if (!paced) continue;
        // Pace to the target frame rate by sleeping, never spinning.
        const auto period = std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::duration<double>(1.0 / std::max(1, Time::targetFrameRate)));
        nextFrame += period;
        const auto now = SteadyClock::now();
        if (nextFrame < now - period) nextFrame = now;  // fell behind: don't rush to catch up
        std::this_thread::sleep_until(nextFrame);
    }
    finish();
}

}  // namespace engine
