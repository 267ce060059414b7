#pragma once
// A full-screen dimming mask of a dialog: when created it sizes its rectangle to the screen
// plus a margin of 100 on each axis, so it covers any screen shape.
#include "engine/core/Component.h"

namespace game {

class MaskHelper : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace game
