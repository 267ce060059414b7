/*
 * Derives frame times from successive clock readings; a negative lastReal means not started, and
 * BeginFrame then calls Start itself.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {
namespace {
double lastReal = -1;
double startReal = 0;
}  // namespace

void Time::Start() {
    lastReal = startReal = GetClock().RealSeconds();
}

void Time::BeginFrame() {
    if (lastReal < 0) Start();
    const double now = GetClock().RealSeconds();
    const float real = static_cast<float>(std::max(0.0, now - lastReal));
    lastReal = now;
    // Capped before scaling: with a 1/3 s maximum, a 2 s stall at timeScale 0.5 adds about 0.167 s
    // of game time.
    unscaledDeltaTime = std::min(real, maximumDeltaTime);
    deltaTime = unscaledDeltaTime * std::max(0.f, timeScale);
    time += deltaTime;
    realtimeSinceStartup = now - startReal;
    ++frameCount;
}

void Time::Reset() {
    lastReal = -1;
    startReal = 0;
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    time = 0;
    realtimeSinceStartup = 0;
    frameCount = 0;
    targetFrameRate = 30;
}

}  // namespace engine
