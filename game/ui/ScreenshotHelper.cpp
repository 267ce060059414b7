/*
 * Polls the key each frame and, while it is held, writes the renderer's picture under a name built
 * from the local date. The static methods need no component instance, but a capture needs the
 * app's renderer.
 */
#include "game/ui/ScreenshotHelper.h"

#include <cstdio>

#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Debugger.h"
#include "engine/device/ScreenCapture.h"
#include "game/shell/DateTime.h"

namespace game {

P38_REGISTER_COMPONENT(ScreenshotHelper);

std::string ScreenshotHelper::FileName() {
    const engine::Clock& clock = engine::GetClock();
    // Shifts UTC by the device's offset before the date is split: an offset of 120 minutes adds
    // 7,200,000 ms, which can move the name to the next day.
    const int64_t local = clock.UtcUnixMillis() + int64_t{clock.UtcOffsetMinutes()} * 60000;
    const DateTime d = DateTime::FromUnixMillis(local, DateTimeKind::Local);
    // A four-digit year gives 25 characters plus the terminator, well within the buffer.
    char name[40];
    std::snprintf(name, sizeof name, "%04d_%02d_%02d_screenshot.png", d.Year(), d.Month(), d.Day());
    return name;
}

std::string ScreenshotHelper::Capture() {
    engine::Renderer* renderer = engine::App::renderer();
    if (!renderer) {
        engine::Debugger::LogError("Screenshot: no renderer");
        return "";
    }
    engine::ScreenCapture capture(*renderer, engine::App::dataDir());
    return capture.Capture(FileName()).string();
}

void ScreenshotHelper::Update() {
    if (KeyHeld && KeyHeld()) Capture();
}

}  // namespace game
