#pragma once
// Frame time, set by the main loop at the start of each frame from the process Clock
// (engine/core/Clock.h). deltaTime = real frame time x timeScale; the unscaled values ignore
// the scale. The game sets timeScale (0 stands game time still) and targetFrameRate.
#include <cstdint>

namespace engine {

struct Time {
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;
    // Game time since start (sum of deltaTime).
    static inline double time = 0;
    // Real time since start, as of this frame's start.
    static inline double realtimeSinceStartup = 0;
    static inline int64_t frameCount = 0;
    static inline int targetFrameRate = 30;
    // A frame longer than this (a stall, a debugger) counts as this long.
    static inline float maximumDeltaTime = 1.0f / 3.0f;

    // Notes the clock's current time as the start (the main loop, once; tests after setting
    // their clock). The first frame's deltaTime is the time since then.
    static void Start();
    // Starts a new frame at the clock's current time (main loop; tests).
    static void BeginFrame();
    // Back to the start state (tests).
    static void Reset();
};

}  // namespace engine
