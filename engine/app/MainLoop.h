#pragma once
// Who calls the frames: MainLoop.cpp loops on the program's own thread, sleeping to pace the
// frames at Time::targetFrameRate; MainLoopBrowser.cpp runs them from the browser's animation
// frames (a page may not block), at the same pace.
#include <functional>

namespace engine {

// Calls `frame` until it returns false, then `finish` once. Paced to Time::targetFrameRate
// when `paced`, else frame after frame. In the browser this never returns: `finish` runs
// inside the last animation frame, and whatever follows the call never runs.
void RunMainLoop(bool paced, std::function<bool()> frame, std::function<void()> finish);

}  // namespace engine
