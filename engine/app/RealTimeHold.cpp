/*
 * Ties virtual time to the steady clock from the first frame that has a request in flight.
 */
#include "engine/app/RealTimeHold.h"

#include <thread>

namespace engine {

void RealTimeHold::BeforeFrame(bool requestsInFlight, double virtualSeconds, double frameSeconds) {
    if (!requestsInFlight) {
        holding_ = false;
        return;
    }
    if (!holding_) {
        holding_ = true;
        realStart_ = std::chrono::steady_clock::now();
        virtualStart_ = virtualSeconds;
    }
    // Begun at 10 s, a 0.1 s frame from 10.5 s waits until 0.6 s after realStart_.
    const double ahead = virtualSeconds + frameSeconds - virtualStart_;
    std::this_thread::sleep_until(realStart_ +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(ahead)));
}

}  // namespace engine
