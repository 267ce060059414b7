#pragma once
// The screen the game is drawn on, in pixels; set by the app from its renderer. Screen
// coordinates have their origin at the lower left corner and y up, like world coordinates
// of the UI (a node's world position is where it is on screen).
namespace engine {

struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    // Pixels per inch; 160 is the baseline density of phones ("mdpi").
    static inline float dpi = 160;
    // True keeps the screen from dimming or sleeping while the game runs.
    static inline bool neverSleep = false;
};

}  // namespace engine
