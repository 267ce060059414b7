#include "game/table/DragCorrector.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Screen.h"
#include "engine/input/EventSystem.h"

namespace game {

P38_REGISTER_COMPONENT(DragCorrector);

int DragCorrector::Threshold(int baseTH, int basePPI, float dpi) {
    if (basePPI == 0) return 0;
    return baseTH * static_cast<int>(dpi) / basePPI;
}

void DragCorrector::Start() {
    dragTH = Threshold(baseTH, basePPI, engine::Screen::dpi);
    // The engine has one event system for the whole screen, so it is always "on this object".
    engine::EventSystem::pixelDragThreshold = dragTH;
}

void DragCorrector::Fields(engine::FieldTable& f) {
    f.Add("baseTH", &DragCorrector::baseTH);
    f.Add("basePPI", &DragCorrector::basePPI);
}

}  // namespace game
