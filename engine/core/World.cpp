/*
 * Keeps the node tree under a hidden root and calls component hooks over it. Each pass first
 * collects the active components into its own list and then calls them through Guard, so hooks may
 * change the tree while the pass runs. Destroy only marks an object and queues it; FlushDestroyed
 * later runs the ending hooks and frees the memory. The lists hold raw pointers, so nothing in
 * them may be freed before the pass is over.
 */
#include "engine/core/World.h"

#include "engine/core/Debugger.h"
#include "engine/core/NodeAccess.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {

struct WorldState {
    std::unique_ptr<Node> root;
    std::vector<Node*> doomedNodes;
    std::vector<Component*> doomedComponents;
    std::function<void(const void*)> deleteHook;
};

WorldState& State() {
    static WorldState s;
    return s;
}

// Puts a node's components ahead of its children's. An inactive or destroyed node cuts off its
// whole subtree, so activeSelf is enough here and no ancestor has to be asked.
void CollectTree(Node& n, std::vector<Component*>& out) {
    if (!n.activeSelf() || n.destroyed()) return;
    for (const auto& c : n.components()) {
        if (c->enabled() && !c->destroyed()) out.push_back(c.get());
    }
    for (const auto& child : n.children())
        CollectTree(*child, out);
}

// The ending of one component: OnDisable if it was enabled, routines stopped, OnDestroy if it
// had woken, then its tweens.
void RetireComponent(Component& c) {
    Component* raw = &c;
    if (NodeAccess::EnableNotified(c)) {
        // Cleared before the call, so a hook that leads back here does not get OnDisable a second
        // time.
        NodeAccess::EnableNotified(c) = false;
        World::Guard(raw, "OnDisable", [raw] { raw->OnDisable(); });
    }
    Routines::StopAll(raw);
    if (NodeAccess::Awoken(c)) {
        NodeAccess::Awoken(c) = false;  // OnDestroy once
        World::Guard(raw, "OnDestroy", [raw] { raw->OnDestroy(); });
    }
    if (State().deleteHook) State().deleteHook(raw);
}

// Runs hooks only and frees nothing: the nodes stay linked until FlushDestroyed detaches the top
// one, so a parent's OnDestroy still finds its children.
void RetireTree(Node& n) {
    // Hooks may add components or children to a dying node; index loops keep up with that.
    auto& comps = NodeAccess::Components(n);
    for (size_t i = 0; i < comps.size(); ++i)
        RetireComponent(*comps[i]);
    auto& kids = NodeAccess::Children(n);
    for (size_t i = 0; i < kids.size(); ++i)
        RetireTree(*kids[i]);
    if (State().deleteHook) {
        State().deleteHook(&n);
        State().deleteHook(&n.rect());
    }
}

}  // namespace

Node& World::Root() {
    auto& s = State();
    if (!s.root) {
        s.root = NodeAccess::NewNode("");
        NodeAccess::SetWorldRoot(*s.root);
    }
    return *s.root;
}

Node* World::Find(std::string_view path) {
    Node* n = Root().Find(path);
    // A path that resolves to the hidden root itself counts as not found, which keeps that node
    // out of game code.
    return n == &Root() ? nullptr : n;
}

std::vector<Node*> World::Roots() {
    std::vector<Node*> out;
    for (const auto& c : Root().children()) {
        if (!c->destroyed()) out.push_back(c.get());
    }
    return out;
}

void World::Guard(const Component* c, const char* what, const std::function<void()>& f) {
    // Counts down in its destructor, so hookDepth is right after an exception too. A hook that
    // sets off another takes it from 1 to 2 and back. It sits outside the try block, so the
    // logging below still counts as inside the hook.
    struct Depth {
        Depth() { ++hookDepth; }
        ~Depth() { --hookDepth; }
    } depth;
    try {
        f();
    } catch (const std::exception& e) {
        Debugger::LogError(std::string("Exception in ") + what + " of " +
                           (c ? c->Describe() : std::string("(engine)")) + ": " + e.what());
    } catch (...) {
        Debugger::LogError(std::string("Exception in ") + what + " of " +
                           (c ? c->Describe() : std::string("(engine)")) + ": unknown exception");
    }
}

void World::CollectActive(std::vector<Component*>& out) {
    out.clear();
    for (const auto& c : Root().children())
        CollectTree(*c, out);
}

void World::UpdatePass() {
    std::vector<Component*> comps;
    CollectActive(comps);
    for (Component* c : comps) {
        // Asked again because an earlier hook in this pass may have disabled or destroyed this
        // component since the list was made.
        if (!c->isActiveAndEnabled()) continue;
        if (!NodeAccess::Started(*c)) {
            // Set before the call, so a Start that throws is not repeated next frame; Update still
            // follows it.
            NodeAccess::Started(*c) = true;
            Guard(c, "Start", [c] { c->Start(); });
            if (!c->isActiveAndEnabled()) continue;
        }
        Guard(c, "Update", [c] { c->Update(); });
    }
}

void World::LateUpdatePass() {
    std::vector<Component*> comps;
    CollectActive(comps);
    for (Component* c : comps) {
        // A component created after UpdatePass made its list has not started yet and waits for the
        // next frame.
        if (!c->isActiveAndEnabled() || !NodeAccess::Started(*c)) continue;
        Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
    }
}

void World::SendApplicationPause(bool paused) {
    std::vector<Component*> comps;
    CollectActive(comps);
    for (Component* c : comps) {
        if (!c->isActiveAndEnabled()) continue;
        Guard(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
}

void World::SendApplicationQuit() {
    std::vector<Component*> comps;
    CollectActive(comps);
    for (Component* c : comps) {
        if (!c->isActiveAndEnabled()) continue;
        Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }
}

void World::SetDeleteHook(std::function<void(const void*)> hook) {
    State().deleteHook = std::move(hook);
}

void World::FlushDestroyed() {
    auto& s = State();
    // Destroy hooks may destroy more; loop until nothing is left.
    while (!s.doomedNodes.empty() || !s.doomedComponents.empty()) {
        // The queue is moved out first: Destroy calls made by the hooks below then go into the
        // emptied member for the next round, not into the list being walked.
        auto comps = std::move(s.doomedComponents);
        s.doomedComponents.clear();
        for (Component* c : comps) {
            Node* n = c->node();
            if (n->destroyed()) continue;  // goes with its node below
            RetireComponent(*c);
            auto& list = NodeAccess::Components(*n);
            // Looked up by pointer, since the hooks may have changed the list and any index with
            // it. Erasing the entry frees the component.
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        auto nodes = std::move(s.doomedNodes);
        s.doomedNodes.clear();
        // Drop nodes whose ancestor is also doomed: they go with it.
        std::vector<Node*> tops;
        // With both A and its child A/B queued, only A reaches tops; retiring and freeing A covers
        // B.
        for (Node* n : nodes) {
            bool underOther = false;
            for (Node* m : nodes) {
                if (m != n && n->IsChildOf(m)) underOther = true;
            }
            if (!underOther && std::find(tops.begin(), tops.end(), n) == tops.end())
                tops.push_back(n);
        }
        for (Node* n : tops)
            RetireTree(*n);
        // A separate loop, so the hooks of all the top nodes have run before the first one is
        // freed and may still reach each other's nodes.
        for (Node* n : tops) {
            auto owned = NodeAccess::Detach(*n);
            owned.reset();
        }
    }
}

// The hidden root stays, so new nodes can be added afterwards.
void World::Clear() {
    for (Node* r : Roots())
        Destroy(r);
    FlushDestroyed();
}

void Destroy(Node* node) {
    if (!node || node->destroyed()) return;
    // The mark makes a second Destroy return early, so a node is queued once.
    NodeAccess::MarkDestroyed(*node);
    State().doomedNodes.push_back(node);
}

void Destroy(Component* component) {
    if (!component || component->destroyed()) return;
    NodeAccess::MarkDestroyed(*component);
    State().doomedComponents.push_back(component);
}

}  // namespace engine
