#pragma once
// The table's quick spin switch beside the spin button: the same setting as the one in the
// menu's settings (the record's QuickSpin), flipped with one tap, kept at once and told to
// everything that follows it; its picture follows the setting wherever it is changed. A round
// already spinning keeps the run it started with; the next one takes the new setting.
#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

class QuickSpinSwitch : public engine::Component {
  public:
    static constexpr const char* kOn = "Textures/UI/btn_quick_on";
    static constexpr const char* kOff = "Textures/UI/btn_quick";

    void Start() override;
    void OnDestroy() override;
    // Bound to the switch's button.
    void OnClick();

    static void Fields(engine::FieldTable& f);

  private:
    void Show();
    int listening_ = 0;
};

}  // namespace game
