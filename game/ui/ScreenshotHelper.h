#pragma once
// The screenshot key, a tool for device builds: every frame while the key is held, the screen
// goes to "yyyy_MM_dd_screenshot.png" (today's local date) in the data folder; later captures
// of the same day overwrite it. No shipped scene carries it and the engine's input has no Q
// key, so on desktop nothing calls it: take screenshots there with the script driver's
// `shot FILE` (docs/engine.md). A build with such a key places the component in a scene and
// sets KeyHeld; Capture works on its own.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class ScreenshotHelper : public engine::Component {
  public:
    // Whether the screenshot key (Q) is held now; unset: never.
    static inline std::function<bool()> KeyHeld;

    // "2026_12_22_screenshot.png" for the device's local date now.
    static std::string FileName();
    // Captures the last drawn frame; the file written, or "" (logged) when nothing was.
    static std::string Capture();

    void Update() override;
};

}  // namespace game
