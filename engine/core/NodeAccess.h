#pragma once
// Engine-internal access to node construction, for the layout loader and Instantiate: build a
// detached tree without waking anything, then attach and wake it in one go.
#include "engine/core/Node.h"

#include <memory>
#include <string>

namespace engine {

struct NodeAccess {
    static std::unique_ptr<Node> NewNode(const std::string& name) {
        return std::unique_ptr<Node>(new Node(name));
    }
    static void AddChild(Node& parent, std::unique_ptr<Node> child) {
        parent.Attach(std::move(child), parent.childCount());
    }
    // Adds without waking; the loader wakes the whole tree once its fields are set.
    static void AddRaw(Node& n, const ComponentType& t, std::unique_ptr<Component> c,
                       bool enabled) {
        c->enabled_ = enabled;
        n.AddComponentOfType(t, std::move(c), false);
    }
    static void SetActiveSelf(Node& n, bool a) { n.activeSelf_ = a; }
    static void MarkDestroyed(Node& n) {
        n.destroyed_ = true;
        for (auto& c : n.components_)
            c->destroyed_ = true;
        for (auto& ch : n.children_)
            MarkDestroyed(*ch);
    }
    static void MarkDestroyed(Component& c) { c.destroyed_ = true; }
    static std::unique_ptr<Node> Detach(Node& n) { return n.Detach(); }
    static void SetWorldRoot(Node& n) { n.isWorldRoot_ = true; }
    static std::vector<std::unique_ptr<Component>>& Components(Node& n) { return n.components_; }
    static std::vector<std::unique_ptr<Node>>& Children(Node& n) { return n.children_; }
    static bool& Awoken(Component& c) { return c.awoken_; }
    static bool& Started(Component& c) { return c.started_; }
    static bool& EnableNotified(Component& c) { return c.enableNotified_; }
    static void Wake(Node& n) {
        if (n.activeInHierarchy()) n.PropagateActive(true);
    }
};

}  // namespace engine
