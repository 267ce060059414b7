#include "game/monetise/VungleHelper.h"

#include "engine/core/SingleInstance.h"

namespace game {

P38_REGISTER_COMPONENT(VungleHelper);

void VungleHelper::Awake() {
    engine::ClaimSingleInstance(Instance, this);
}

void VungleHelper::OnDestroy() {
    engine::ReleaseSingleInstance(Instance, this);
}

void VungleHelper::InitStart() {
    started_ = true;
}

}  // namespace game
