/*
 * Switches a component on and off with paired hooks, and passes its routines to Routines with the
 * component as their owner. Hooks run through World::Guard, and only while the node is active;
 * otherwise SetEnabled just stores the flag.
 */
#include "engine/core/Component.h"

#include "engine/core/Debugger.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine {

RectTransform& Component::rect() const {
    return node_->rect();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && node_ && node_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!node_ || !node_->activeInHierarchy() || destroyed_) return;
    // The flag is set before the hook runs, so an OnEnable that disables its own component still
    // gets the matching OnDisable.
    if (enabled && !enableNotified_) {
        enableNotified_ = true;
        World::Guard(this, "OnEnable", [this] { OnEnable(); });
    } else if (!enabled && enableNotified_) {
        enableNotified_ = false;
        World::Guard(this, "OnDisable", [this] { OnDisable(); });
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    // enabled_ is not tested: a disabled component on an active node can still start routines.
    if (!node_ || !node_->activeInHierarchy() || destroyed_) {
        Debugger::Warn("StartRoutine: " + Describe() + " is not active; the routine does not run");
        return 0;
    }
    return Routines::Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) {
    Routines::Stop(id);
}

void Component::StopAllRoutines() {
    Routines::StopAll(this);
}

std::string Component::Describe() const {
    return (type_ ? type_->name : std::string("Component")) + " on '" +
           (node_ ? node_->Path() : std::string("?")) + "'";
}

}  // namespace engine
