#include "game/monetise/IAPHelper.h"

#include "engine/core/SingleInstance.h"

namespace game {

P38_REGISTER_COMPONENT(IAPHelper);

void IAPHelper::Awake() {
    engine::ClaimSingleInstance(Instance, this);
}

void IAPHelper::OnDestroy() {
    engine::ReleaseSingleInstance(Instance, this);
}

void IAPHelper::InitStart() {
    started_ = true;
}

}  // namespace game
