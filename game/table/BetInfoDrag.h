#pragma once
// The drag handler of a placed stack: the first drag event of a press starts moving the
// stack (BetInfo::OnMoveBegin); Moving clears in the first frame the pointer is released.
// Plays no sound (unlike the plain drag widget).
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace game {

class BetInfo;

class BetInfoDrag : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler {
  public:
    bool IsEnable = true;
    bool Moving = false;
    BetInfo* betInfo = nullptr;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void Update() override;
};

}  // namespace game
