#include "game/report/QuorCenterHelper.h"

#include "engine/core/SingleInstance.h"

namespace game {

P38_REGISTER_COMPONENT(QuorCenterHelper);

void QuorCenterHelper::Awake() {
    engine::ClaimSingleInstance(Instance, this);
}

void QuorCenterHelper::OnDestroy() {
    engine::ReleaseSingleInstance(Instance, this);
}

void QuorCenterHelper::InitStart() {
    started_ = true;
}

}  // namespace game
