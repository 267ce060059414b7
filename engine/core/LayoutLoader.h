#pragma once
// Builds node trees from layout and scene files (JSON; the format is in docs/engine.md).
// A layout file is one node object; a scene file is {"roots": [node, ...]}. Everything is
// built detached and checked first: on any error (missing file, bad JSON, unknown component
// or field, wrong value, dangling reference) a LayoutError naming the file and the field is
// thrown and nothing is attached. Attach wakes the tree (Awake, OnEnable) in tree order.
#include "engine/core/LayoutError.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

class LayoutLoader {
  public:
    // "Prefabs/UI/AlertPanel" (".json" may be left out).
    static std::unique_ptr<Node> BuildLayout(std::string_view path);
    static std::vector<std::unique_ptr<Node>> BuildScene(std::string_view path);
    // From parsed JSON; `file` names the source in errors.
    static std::unique_ptr<Node> BuildLayoutJson(const nlohmann::json& j, const std::string& file);
    static std::vector<std::unique_ptr<Node>> BuildSceneJson(const nlohmann::json& j,
                                                             const std::string& file);

    // Adds a built tree under `parent` (null: a scene root) and wakes it.
    static Node* Attach(std::unique_ptr<Node> tree, Node* parent);
    // BuildLayout + Attach.
    static Node* Instantiate(std::string_view path, Node* parent);
};

}  // namespace engine
