#pragma once
// The drag threshold corrected for the screen's density: baseTH pixels at basePPI, so a finger
// moves the same distance before a press becomes a drag on every screen (6 at 210 dpi: 12
// pixels at 420 dpi, 4 at 160). Put it on the scene's input object; it applies when it starts.
#include "engine/core/Component.h"

namespace game {

class DragCorrector : public engine::Component {
  public:
    int baseTH = 6;
    int basePPI = 210;
    int dragTH = 0;

    // baseTH x dpi (a whole number) / basePPI in integer division; 0 when basePPI is 0.
    static int Threshold(int baseTH, int basePPI, float dpi);

    void Start() override;
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
