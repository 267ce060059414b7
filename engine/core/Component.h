#pragma once
// The base of everything that gives a node behaviour. The engine calls the hooks:
//   Awake        once, when the node is first active (after a layout's fields are set)
//   OnEnable     after Awake and whenever the component becomes active and enabled
//   Start        once, before its first Update (the frame after it woke)
//   Update, LateUpdate   every frame while active and enabled (tree order)
//   OnDisable    when it stops being active and enabled (hidden, disabled, destroyed)
//   OnDestroy    when destroyed (end of frame), if it had woken
//   OnApplicationPause(bool)  the app goes to the background (true) or comes back (false)
//   OnApplicationQuit         the app is closing
// An exception escaping a hook is logged with the component's type and node path; the frame
// goes on.
#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace engine {

class Node;
class RectTransform;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node* node() const { return node_; }
    RectTransform& rect() const;
    const ComponentType& type() const { return *type_; }
    const std::string& typeName() const { return type_->name; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active node, not destroyed.
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component (see Routine.h). A component on a hidden node
    // cannot start routines (logged, returns 0), and hiding the node stops them.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    const std::shared_ptr<char>& lifeToken() const { return life_; }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // "Image on Canvas/panel": for logs.
    std::string Describe() const;

  private:
    friend class Node;
    friend class World;
    friend class LayoutBuilder;
    friend void Destroy(Component*);
    friend struct NodeAccess;

    Node* node_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace engine

#include "engine/core/Node.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return node_->GetComponent<T>();
}
}  // namespace engine
