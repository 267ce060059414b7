// Hooks of the web build for the browser test (tests/browser), called from the page with
// Module.ccall: the next winning number, as the script driver's "random N" fixes it, and what
// a node shows and where (NodeProbe.h), so the test can touch it like a player, and the frame
// count for the spin frame benchmark (bench/web.cjs). They change
// nothing else; a player's page never calls them.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <string>

#include "engine/app/NodeProbe.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE void p38_test_force_next(int value) {
    engine::GetRandom().ForceNext(value);
}

// The text stays valid until the next call (ccall copies it at once).
EMSCRIPTEN_KEEPALIVE const char* p38_test_node(const char* path) {
    static std::string described;
    described = engine::DescribeNode(path ? path : "");
    return described.c_str();
}

// Frames run so far: the page's timer around each main-loop call counts only the calls that ran
// a game frame (the loop is called at the screen's rate and skips calls between frames).
EMSCRIPTEN_KEEPALIVE double p38_test_frame_count() {
    return static_cast<double>(engine::Time::frameCount);
}

}  // extern "C"
#endif
