#pragma once
// Calls on the table's neighbour controls (level bar, gift box, video button, favo box,
// dialogs) by the names their components show to layouts, so the table does not depend on
// their headers: a registered method, or a bool field. Each does nothing (false) when the node
// is null or no component on it has that name.
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class Node;
}

namespace game {

// The first component on `node` with a layout method `method` runs it with `arg` (null: none).
bool CallNodeMethod(engine::Node* node, std::string_view method,
                    const nlohmann::json& arg = nullptr);
// The first component on `node` with a field `field` gets `value`.
bool SetNodeBoolField(engine::Node* node, std::string_view field, bool value);
// SetButtonEnable(enable) when the component has it, else its "canClick" field.
bool SetNodeClickable(engine::Node* node, bool enable);

}  // namespace game
