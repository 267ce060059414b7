/*
 * Whichever of the two drag events arrives first starts the move, and Moving then swallows the
 * rest until Update finds mouse button 0 up.
 */
#include "game/table/BetInfoDrag.h"

#include "engine/input/Input.h"
#include "game/table/BetInfo.h"

namespace game {

P38_REGISTER_COMPONENT(BetInfoDrag);

void BetInfoDrag::OnBeginDrag(engine::PointerEventData& e) {
    OnDrag(e);
}

void BetInfoDrag::OnDrag(engine::PointerEventData&) {
    if (!IsEnable || Moving) return;
    Moving = true;
    if (betInfo) betInfo->OnMoveBegin();
}

void BetInfoDrag::Update() {
    if (Moving && !engine::Input::GetMouseButton(0)) Moving = false;
}

}  // namespace game
