/*
 * Remembers a quit request and passes it to the installed handler, if there is one.
 */
#include "engine/device/AppQuit.h"

namespace engine {
namespace {

struct QuitState {
    std::function<void()> handler;
    bool requested = false;
};

QuitState& State() {
    static QuitState state;
    return state;
}

}  // namespace

void SetQuitHandler(std::function<void()> handler) {
    State().handler = std::move(handler);
}

void RequestQuit() {
    // Set before the handler runs, so QuitRequested is already true inside it.
    State().requested = true;
    if (State().handler) State().handler();
}

bool QuitRequested() {
    return State().requested;
}
void ResetQuitRequest() {
    State().requested = false;
}

}  // namespace engine
