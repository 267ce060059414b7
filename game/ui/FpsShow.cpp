/*
 * Update counts frames against the real clock and, once a second or more has passed, turns the
 * count into the rate that Draw prints. Start opens the first counting window, and counting goes
 * on while the display is switched off.
 */
#include "game/ui/FpsShow.h"

#include <cstdio>

#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

P38_REGISTER_COMPONENT(FpsShow);

void FpsShow::Awake() {
    Instance = this;
}

void FpsShow::OnDestroy() {
    // A later instance may have taken the pointer over, and must keep it.
    if (Instance == this) Instance = nullptr;
}

void FpsShow::Start() {
    LastTime = engine::Time::realtimeSinceStartup;
}

void FpsShow::Update() {
    ++frame;
    const double now = engine::Time::realtimeSinceStartup;
    if (now - LastTime >= 1) {
        // Divides by the time really elapsed: 63 frames in 1.05 s give 60.00.
        FpsFrame = static_cast<float>(frame / (now - LastTime));
        frame = 0;
        LastTime = now;
    }
}

void FpsShow::Draw(engine::UiDrawContext& ctx) {
    if (!ShowFps) return;
    char label[32];
    std::snprintf(label, sizeof label, "%.2f", FpsFrame);
    engine::TextDraw d;
    d.text = label;
    d.style.font = engine::Text::kDefaultFont;
    d.style.size = 30;
    d.style.color = {0, 0, 0, 255};
    d.style.align = engine::TextAlign::Left;
    d.style.valign = engine::TextVAlign::Top;
    d.box = ShowPosition;
    ctx.renderer.DrawText(d);
}

void FpsShow::Fields(engine::FieldTable& f) {
    f.Add("ShowFps", &FpsShow::ShowFps);
}

}  // namespace game
