#pragma once
// The screenshot key: every frame while the key is held, the screen goes to
// "yyyy_MM_dd_screenshot.png" (today's local date) in the data folder; later captures of the
// same day overwrite it. The engine's input has no Q key yet, so the key is asked through
// KeyHeld, which the app (or a test) sets; Capture works on its own.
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
