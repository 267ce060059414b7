#pragma once
// Fades and blocks a whole subtree: its alpha multiplies every graphic below it; with
// blocksRaycasts false nothing below it can be hit by the pointer; with interactable false
// buttons below it do not react.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;

    static void Fields(FieldTable& f);
};

}  // namespace engine
