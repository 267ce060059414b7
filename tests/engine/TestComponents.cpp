/*
 * Ties Service to its shared Instance pointer from Awake to OnDestroy, and registers the three
 * components with the engine.
 */
#include "TestComponents.h"

#include "engine/core/SingleInstance.h"

namespace testcomp {

void Service::Awake() {
    engine::ClaimSingleInstance(Instance, this);
}
void Service::OnDestroy() {
    engine::ReleaseSingleInstance(Instance, this);
}

P38_REGISTER_COMPONENT(Probe);
P38_REGISTER_COMPONENT(Thrower);
P38_REGISTER_COMPONENT(Service);

}  // namespace testcomp
