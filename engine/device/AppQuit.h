#pragma once
// Quitting the app from game code (the quit dialog). The app installs the handler that ends its
// main loop after the current frame (and so saves and flushes on the way out); until then a
// request is only remembered.
#include <functional>

namespace engine {

void SetQuitHandler(std::function<void()> handler);
// Calls the handler; remembered either way.
void RequestQuit();
bool QuitRequested();
// Forgets an earlier request (tests).
void ResetQuitRequest();

}  // namespace engine
