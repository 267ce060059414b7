#pragma once
// Keeps a scripted session's virtual clock from running ahead of real time while a web request
// is in flight. A script runs frames back to back, so without this a loopback reply that takes
// a few real milliseconds could arrive after the virtual clock had already run a 10 s time-out
// out; held to real time, a request's time-outs count real seconds, as on a device, and a
// service that answers at all answers in time on every run. With nothing in flight the frames
// run at full speed again.
#include <chrono>

namespace engine {

class RealTimeHold {
  public:
    // Before a frame that moves the virtual clock from `virtualSeconds` by `frameSeconds`:
    // sleeps, while `requestsInFlight`, until real time since the hold began has caught up.
    void BeforeFrame(bool requestsInFlight, double virtualSeconds, double frameSeconds);

  private:
    bool holding_ = false;
    std::chrono::steady_clock::time_point realStart_;
    double virtualStart_ = 0;
};

}  // namespace engine
