#pragma once
// Moves parts of the table right on screens wider than 16:9 by the same amount as the table
// controller moves its drag chips: (1 - Config::RatioScreen_Original()) * amount, once, when
// the table wakes (before the controller starts and notes any position). Keeps the tray under
// the drag chips, and the betting board beside the tray, on every wide screen.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Node;
}

namespace game {

class TableWideShift : public engine::Component {
  public:
    std::vector<engine::Node*> targets;  // hidden ones too
    float amount = 787;

    // The shift in layout units for the current screen (0 up to 16:9).
    float Shift() const;

    void Awake() override;

    static void Fields(engine::FieldTable& f);
};

}  // namespace game
