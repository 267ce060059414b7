/*
 * Holds the untemplated part of the neighbour lookup: the wiring error, and a button-lock call
 * that does nothing when the lookup yields null.
 */
#include "game/ui/NeighbourCalls.h"

#include <string>

#include "engine/core/Debugger.h"
#include "game/ui/IButtonLock.h"

namespace game {

void LogMissingNeighbour(const engine::Node& node, std::string_view what) {
    engine::Debugger::LogError("'" + node.Path() + "' has no component that offers " +
                               std::string(what));
}

void SetNeighbourEnabled(engine::Node* node, bool enable) {
    if (auto* lock = FindNeighbour<IButtonLock>(node, "SetButtonEnable"))
        lock->SetButtonEnable(enable);
}

}  // namespace game
