#pragma once
// A node of the scene tree: a name, a parent, ordered children, an active flag, a
// RectTransform and a list of components. Nodes are owned by their parent; scene roots are
// owned by the world (see World.h) and have no parent. Behaviour lives in components.
//
// Lifetime: Destroy(node) is deferred to the end of the frame (the node is marked and stops
// receiving updates at once); pointers to it stay valid until then. Keep a Weak<Node> where a
// node may go away under you.
#include "engine/core/RectTransform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
struct ComponentType;

class Node {
  public:
    // Creates a node under `parent` (last child), or as a new scene root when null.
    static Node* Create(std::string name, Node* parent = nullptr);

    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The parent, or null for a scene root.
    Node* parent() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Node* GetChild(int index) const;
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    bool activeSelf() const { return activeSelf_; }
    // Active here and in every ancestor (and not destroyed).
    bool activeInHierarchy() const;
    // Shows or hides the node; components below get OnEnable / OnDisable (and a first Awake).
    void SetActive(bool active);

    RectTransform& rect() { return rect_; }
    const RectTransform& rect() const { return rect_; }

    // A descendant by relative path "a/b/c" (children by name, first match at each step);
    // null when any step is missing. "" is this node.
    Node* Find(std::string_view path) const;
    // The first direct child with this name, or null.
    Node* FindChild(std::string_view name) const;
    // "Canvas/TableParent/spinBtn": the names from the scene root down to this node.
    std::string Path() const;

    // Moves the node under `parent` (null: a scene root), as the last child. With
    // worldPositionStays the node keeps its place, rotation and scale on screen; otherwise its
    // local placement is kept. Moving a node under its own descendant is refused (logged).
    void SetParent(Node* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    // Index among the siblings (clamped); later siblings draw on top.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Node* ancestor) const;

    // Adds a component; it wakes at once (Awake, OnEnable) when the node is active.
    template <class T>
    T* AddComponent();
    // The first component of type T (or derived from it) on this node, or null.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth first from this node: the first T on an active node (any node with includeInactive).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This node or the nearest ancestor with a T.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Keeps this scene root (and everything below it) when another scene is loaded. A node
    // below a root marks its root.
    void DontDestroyOnLoad();
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

    // Marked for destruction at the end of the frame.
    bool destroyed() const { return destroyed_; }

    // A token that expires when the node is deleted (see Weak.h).
    const std::shared_ptr<char>& lifeToken() const { return life_; }

  private:
    friend class World;
    friend class Component;
    friend class LayoutBuilder;
    friend Node* Instantiate(const Node&, Node*, bool);
    friend void Destroy(Node*);
    friend void Destroy(Component*);
    friend struct NodeAccess;

    explicit Node(std::string name);
    Component* AddComponentOfType(const ComponentType& type, std::unique_ptr<Component> c,
                                  bool wake);
    // Runs Awake/OnEnable (becameActive) or OnDisable (!becameActive) over the subtree.
    void PropagateActive(bool becameActive);
    std::unique_ptr<Node> Detach();
    void Attach(std::unique_ptr<Node> child, int index);

    std::string name_;
    Node* parent_ = nullptr;  // the world root for scene roots
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_{this};
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool dontDestroyOnLoad_ = false;
    bool isWorldRoot_ = false;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

// A deep copy of `original` (its subtree, placements, active flags and components with their
// registered fields) under `parent` (null: a new scene root). References between objects
// inside the copied subtree point to their copies; references outside stay. The copy keeps
// the original's name. With worldPositionStays the copy is put where the original is on
// screen; otherwise it keeps the original's local placement under the new parent.
Node* Instantiate(const Node& original, Node* parent = nullptr, bool worldPositionStays = false);

// Marks the node (with its subtree) or the component for destruction at the end of the
// frame. OnDisable and OnDestroy run then; tweens on them are killed.
void Destroy(Node* node);
void Destroy(Component* component);

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T>
T* Node::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    return static_cast<T*>(
        AddComponentOfType(ComponentType::Of<T>(), std::make_unique<T>(), /*wake=*/true));
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->destroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (const auto& child : children_) {
        for (T* t : child->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    }
    return out;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n != nullptr; n = n->parent()) {
        if (T* t = n->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
