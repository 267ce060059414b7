#include "engine/app/MainLoop.h"

#include "engine/core/Time.h"

#include <emscripten.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

struct Loop {
    bool paced = true;
    std::function<bool()> frame;
    std::function<void()> finish;
    double nextFrameMs = 0;
};

void Tick(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (loop->paced) {
        // Animation frames come at the screen's rate (60 Hz or more): run a game frame only
        // when one is due, as the desktop loop's sleep does.
        const double period = 1000.0 / std::max(1, Time::targetFrameRate);
        const double now = emscripten_get_now();
        // A frame up to 2 ms early still counts: animation frames jitter around their time.
        if (now + 2 < loop->nextFrameMs) return;
        loop->nextFrameMs += period;
        if (loop->nextFrameMs < now - period) loop->nextFrameMs = now;  // fell behind: no rush
    }
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    loop->finish();
    // A page cannot close itself: it shows that the game has ended (web/page.js).
    EM_ASM({
        if (Module.p38Ended) Module.p38Ended();
    });
}

}  // namespace

void RunMainLoop(bool paced, std::function<bool()> frame, std::function<void()> finish) {
    // Lives as long as the page: the browser calls back into it after this call unwinds.
    auto* loop = new Loop{paced, std::move(frame), std::move(finish), emscripten_get_now()};
    emscripten_set_main_loop_arg(&Tick, loop, 0, /*simulate_infinite_loop=*/1);
}

}  // namespace engine
