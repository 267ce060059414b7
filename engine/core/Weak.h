#pragma once
// A non-owning link to a node or component that reads null once the object is deleted.
//   engine::Weak<Node> panel(node);   ...   if (Node* n = panel.get()) n->SetActive(false);
#include <memory>

namespace engine {

template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(T* object)  // NOLINT: implicit, as a pointer is
        : object_(object), alive_(object ? object->lifeToken() : std::shared_ptr<char>()) {}

    // The object, or null when it was deleted (or never set). An object marked by Destroy
    // still reads as alive until the end of its frame; check destroyed() for that.
    T* get() const { return alive_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }

  private:
    T* object_ = nullptr;
    std::weak_ptr<char> alive_;
};

}  // namespace engine
