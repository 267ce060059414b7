#pragma once
// How a component reaches the controls of other features beside it (level bar, gift box,
// video button, favo box, dialogs) without their headers: through an interface of this layer
// (IButtonLock, ICoinEffect, IGroupFinishPanel, IBaseClick, IHideUi) that they implement, so
// a renamed or missing call fails the build instead of doing nothing.
//
//   if (auto* box = FindNeighbour<ICoinEffect>(GiftBoxController)) box->AddCoinEffect();
#include <string_view>

#include "engine/core/Node.h"

namespace game {

// A layout wired a node to a place whose component lacks `what`.
void LogMissingNeighbour(const engine::Node& node, std::string_view what);

// The first live component on `node` that offers I; null without a node (an optional
// control) or while it is being destroyed (a scene closing). A node where nothing offers I is
// a wiring fault: logged as an error naming the node.
template <class I>
I* FindNeighbour(engine::Node* node, std::string_view what) {
    if (node == nullptr || node->destroyed()) return nullptr;
    if (I* found = node->GetComponent<I>()) return found;
    for (const auto& c : node->components())
        if (dynamic_cast<I*>(c.get())) return nullptr;  // destroyed with its scene
    LogMissingNeighbour(*node, what);
    return nullptr;
}

// SetButtonEnable(enable) on the control's IButtonLock (see FindNeighbour).
void SetNeighbourEnabled(engine::Node* node, bool enable);

}  // namespace game
