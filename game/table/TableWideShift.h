#pragma once
// Moves parts of the table right on screens wider than 16:9 by the same amount as the table
// controller moves its drag chips: WideShift(amount) = (1 - Config::RatioScreen_Original()) *
// amount. Applied when the table wakes (before the controller starts and notes any position)
// and again whenever the screen's shape changes (a browser window resized, a desktop window
// dragged wider), by the difference, so the tray stays under the drag chips and the betting
// board beside the tray on every wide screen. The wheel's column (the wheel, the racetrack over
// it, the tool buttons under it) keeps to the left edge up to 16:9; wider, it moves right by
// half of what the space between it and the board has grown, so the spare width lies evenly
// left of the wheel and between wheel and board instead of in one empty band.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Node;
}

namespace game {

// The shift in layout units for the current screen (0 up to 16:9).
float WideShift(float amount);

// The wheel column's shift for the current screen: half the growth of the space left of the
// board, whose side moves by half the widening plus WideShift(amount).
float WheelColumnShift(float amount);

// The amount the shipped table is laid out with (its tray and drag chips).
inline constexpr float kTableWideShiftAmount = 787;

class TableWideShift : public engine::Component {
  public:
    std::vector<engine::Node*> targets;  // hidden ones too
    std::vector<engine::Node*> column;   // the wheel's column
    float amount = kTableWideShiftAmount;

    float Shift() const { return WideShift(amount); }

    void Awake() override;
    void LateUpdate() override;
    // Moves the targets by what the current screen's shift differs from the one applied; the
    // table controller calls it before it lines its own layer up with the spots.
    void Follow();

    static void Fields(engine::FieldTable& f);

  private:
    float applied_ = 0;
    float appliedColumn_ = 0;
};

}  // namespace game
