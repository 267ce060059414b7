/*
 * Maintains the scene tree: ownership, paths, sibling order, the active state with its hooks, and
 * deep copies. Ownership runs down through children_ while parent_ points back up, so Detach and
 * Attach must change both together. A node counts as active only if its parent_ chain reaches the
 * world root with every flag on. Operations that can change this, such as SetActive and SetParent,
 * compare the state before and after and call PropagateActive on a difference. Instantiate instead
 * builds its copy detached, fills in the fields, attaches it and wakes it last.
 */
#include "engine/core/Node.h"

#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/core/NodeAccess.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    Node* raw = node.get();
    Node& target = parent ? *parent : World::Root();
    target.Attach(std::move(node), target.childCount());
    return raw;
}

// Hides the world root, so callers see null at a scene root. Code that must reach the world root
// reads parent_ directly.
Node* Node::parent() const {
    if (!parent_ || parent_->isWorldRoot_) return nullptr;
    return parent_;
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->activeSelf_ || n->destroyed_) return false;
        if (n->isWorldRoot_) return true;
    }
    return false;  // detached (being built or deleted)
}

// Under an inactive ancestor only the flag changes and no hook runs; the node is announced later,
// when that ancestor becomes active.
void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    if (was != now) PropagateActive(now);
}

void Node::PropagateActive(bool becameActive) {
    // Hooks may show, hide or destroy things; stop when this node no longer is what we
    // are announcing.
    const std::vector<Component*> comps = [&] {
        // Copied because a hook may add components, which could reallocate components_ during the
        // loop.
        std::vector<Component*> v;
        for (auto& c : components_)
            v.push_back(c.get());
        return v;
    }();
    for (Component* c : comps) {
        if (activeInHierarchy() != becameActive) return;
        if (c->destroyed_) continue;
        if (becameActive) {
            if (!c->awoken_) {
                // Set before the call, so that a hook which re-enters this function cannot run
                // Awake twice. enableNotified_ is handled the same way below.
                c->awoken_ = true;
                World::Guard(c, "Awake", [c] { c->Awake(); });
            }
            // Checked again because Awake itself may have disabled or destroyed the component or
            // hidden the node.
            if (c->enabled_ && !c->enableNotified_ && !c->destroyed_ && activeInHierarchy()) {
                c->enableNotified_ = true;
                World::Guard(c, "OnEnable", [c] { c->OnEnable(); });
            }
        } else {
            // OnDisable goes only to components that were told OnEnable, which keeps the two
            // paired. Routines are stopped either way.
            if (c->enableNotified_) {
                c->enableNotified_ = false;
                World::Guard(c, "OnDisable", [c] { c->OnDisable(); });
            }
            Routines::StopAll(c);
        }
    }
    std::vector<Node*> kids;
    for (auto& ch : children_)
        kids.push_back(ch.get());
    for (Node* ch : kids) {
        // A child that an earlier hook moved elsewhere is skipped. So is one with its own flag
        // off, since its effective state does not change with this node's.
        if (ch->parent_ != this || !ch->activeSelf_ || ch->destroyed_) continue;
        if (activeInHierarchy() != becameActive) return;
        ch->PropagateActive(becameActive);
    }
}

// Empty parts and "." stay on the current node, so "a//b" finds the same node as "a/b". For "a/b",
// start goes 0, 2, 4 and the loop ends once it passes the size, 3.
Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    size_t start = 0;
    while (n && start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view part = path.substr(start, slash - start);
        if (!part.empty() && part != ".") n = n->FindChild(part);
        start = slash + 1;
    }
    return const_cast<Node*>(n);
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (!c->destroyed_ && c->name_ == name) return c.get();
    }
    return nullptr;
}

std::string Node::Path() const {
    if (isWorldRoot_) return "";
    const Node* p = parent();
    return p ? p->Path() + "/" + name_ : name_;
}

// True for the node itself as well, which lets SetParent refuse a move under itself with the same
// test.
bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n == ancestor) return true;
    }
    return false;
}

std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    auto& sib = parent_->children_;
    auto it =
        std::find_if(sib.begin(), sib.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership is taken out first, so that erase removes an empty slot instead of deleting this
    // node. The caller then holds the only owner.
    std::unique_ptr<Node> self = std::move(*it);
    sib.erase(it);
    parent_ = nullptr;
    return self;
}

void Node::Attach(std::unique_ptr<Node> child, int index) {
    child->parent_ = this;
    index = std::clamp(index, 0, childCount());
    children_.insert(children_.begin() + index, std::move(child));
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    Node& target = parent ? *parent : World::Root();
    if (target.IsChildOf(this)) {
        Debugger::LogError("SetParent: '" + Path() + "' cannot go under its own descendant '" +
                           target.Path() + "'");
        return;
    }
    // Must be read before Detach: a detached node always reports inactive, and the world placement
    // below is computed through the old parent.
    const bool was = activeInHierarchy();
    const Vector3 pos = rect_.position();
    const float rot = rect_.rotation();
    const Vector3 scale = rect_.lossyScale();
    auto self = Detach();
    if (!self) return;
    target.Attach(std::move(self), target.childCount());
    if (worldPositionStays) {
        const Vector3 parentScale = parent ? parent->rect().lossyScale() : Vector3::one();
        // Converts the old world scale to the new parent's terms: 2 under a parent scaled 4
        // becomes 0.5. A zero parent scale cannot be divided out, so the world value is stored as
        // it is.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        rect_.localScale = {div(scale.x, parentScale.x), div(scale.y, parentScale.y),
                            div(scale.z, parentScale.z)};
        rect_.SetRotation(rot);
        rect_.SetPosition(pos);
    }
    const bool now = activeInHierarchy();
    if (was != now) PropagateActive(now);
}

int Node::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i) {
        if (sib[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

// The index applies to the list without this node. With three children, SetAsLastSibling passes 3,
// Detach leaves two, and Attach clamps to 2, the end. No hooks run, because the parent stays the
// same.
void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    Node* p = parent_;
    auto self = Detach();
    p->Attach(std::move(self), index);
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

void Node::DontDestroyOnLoad() {
    Node* root = this;
    while (root->parent())
        root = root->parent();
    root->dontDestroyOnLoad_ = true;
}

// The node and type are set and the component is stored before Awake runs, so the hook can already
// use them. With wake false the flags stay unset and a later PropagateActive delivers the hooks.
Component* Node::AddComponentOfType(const ComponentType& type, std::unique_ptr<Component> c,
                                    bool wake) {
    Component* raw = c.get();
    raw->node_ = this;
    raw->type_ = &type;
    components_.push_back(std::move(c));
    if (wake && activeInHierarchy()) {
        raw->awoken_ = true;
        World::Guard(raw, "Awake", [raw] { raw->Awake(); });
        if (raw->enabled_ && !raw->destroyed_ && activeInHierarchy()) {
            raw->enableNotified_ = true;
            World::Guard(raw, "OnEnable", [raw] { raw->OnEnable(); });
        }
    }
    return raw;
}

namespace {

// Copies structure only and records each original with its copy in the map; field values follow
// once the whole tree exists. Destroyed nodes and components are left out, and a component type
// without a create function is logged and dropped.
std::unique_ptr<Node> CopyTree(const Node& original, CloneMap& map,
                               std::vector<std::pair<const Component*, Component*>>& comps) {
    auto copy = NodeAccess::NewNode(original.name());
    map.nodes[&original] = copy.get();
    NodeAccess::SetActiveSelf(*copy, original.activeSelf());
    copy->rect().CopyFrom(original.rect());
    for (const auto& c : original.components()) {
        if (c->destroyed()) continue;
        const ComponentType& t = c->type();
        if (!t.create) {
            Debugger::LogError("Instantiate: " + t.name + " on '" + original.Path() +
                               "' cannot be copied (no default constructor)");
            continue;
        }
        auto made = t.create();
        Component* raw = made.get();
        NodeAccess::AddRaw(*copy, t, std::move(made), c->enabled());
        map.components[c.get()] = raw;
        comps.emplace_back(c.get(), raw);
    }
    for (const auto& child : original.children()) {
        if (child->destroyed()) continue;
        NodeAccess::AddChild(*copy, CopyTree(*child, map, comps));
    }
    return copy;
}

}  // namespace

Node* Instantiate(const Node& original, Node* parent, bool worldPositionStays) {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> comps;
    auto copy = CopyTree(original, map, comps);
    // A second pass, because a field may refer to a node or component that is copied later in the
    // tree; by now the map holds them all.
    for (auto& [src, dst] : comps) {
        for (const FieldBinding& f : src->type().fields().fields()) {
            // Caught per field, so one failing copy is logged and the remaining fields are still
            // copied.
            try {
                f.copy(*src, *dst, map);
            } catch (const std::exception& e) {
                Debugger::LogError("Instantiate: field " + src->typeName() + "." + f.name + ": " +
                                   e.what());
            }
        }
    }
    Node* raw = copy.get();
    Node& target = parent ? *parent : World::Root();
    // Attached before placing, since SetPosition and SetRotation work relative to the parent.
    NodeAccess::AddChild(target, std::move(copy));
    if (worldPositionStays) {
        raw->rect().SetPosition(original.rect().position());
        raw->rect().SetRotation(original.rect().rotation());
    }
    // Last, so that Awake and OnEnable see the copied fields and the final placement. Does nothing
    // if the copy is not active in its new place.
    NodeAccess::Wake(*raw);
    return raw;
}

}  // namespace engine
