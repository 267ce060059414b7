#include "game/report/ReportHelper.h"

#include "engine/core/SingleInstance.h"

namespace game {

P38_REGISTER_COMPONENT(ReportHelper);

void ReportHelper::Awake() {
    engine::ClaimSingleInstance(Instance, this);
}

void ReportHelper::OnDestroy() {
    engine::ReleaseSingleInstance(Instance, this);
}

void ReportHelper::InitStart() {
    started_ = true;
}

}  // namespace game
