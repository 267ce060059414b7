#pragma once
// What the engine knows about a component type: its name (as layouts write it), how to make
// one, and its fields and methods (FieldTable). Types register by name from a static
// initialiser so that layout files can create them:
//
//   P38_REGISTER_COMPONENT(AlertPanel);   // in AlertPanel.cpp, inside its namespace
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class FieldTable;

struct ComponentType {
    ComponentType();
    ~ComponentType();
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    std::string name;
    std::function<std::unique_ptr<Component>()> create;  // null for abstract types

    // Held by pointer so that headers naming components need not parse the field codecs
    // (and JSON); include "engine/core/FieldTable.h" to use it. Made at its first use rather
    // than for every type as the program starts (a slow phone's browser felt that).
    FieldTable& fields() { return Made(); }
    const FieldTable& fields() const { return Made(); }

    template <class T>
    static const ComponentType& Of() {
        return Mutable<T>();
    }

    template <class T>
    static ComponentType& Mutable() {
        static ComponentType* type = [] {
            auto* t = new ComponentType();  // lives for the process, like the type itself
            t->name = DemangledName(typeid(T).name());
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
                t->create = [] { return std::unique_ptr<Component>(new T()); };
            }
            if constexpr (requires(FieldTable & f) { T::Fields(f); })
                t->fill_ = [](FieldTable& f) { T::Fields(f); };
            return t;
        }();
        return *type;
    }

    // The type's short name: "engine::Image" → "Image".
    static std::string DemangledName(const char* mangled);

  private:
    FieldTable& Made() const;

    mutable std::unique_ptr<FieldTable> fields_;
    void (*fill_)(FieldTable&) = nullptr;
};

class ComponentRegistry {
  public:
    template <class T>
    static bool Register(std::string_view name) {
        ComponentType& t = ComponentType::Mutable<T>();
        t.name = std::string(name);
        return Add(t);
    }
    // Null when no type of that name is registered.
    static const ComponentType* Find(std::string_view name);
    static std::vector<std::string> Names();

  private:
    static bool Add(ComponentType& type);
};

}  // namespace engine

#define P38_REGISTER_COMPONENT(Type)                           \
    [[maybe_unused]] static const bool p38_registered_##Type = \
        ::engine::ComponentRegistry::Register<Type>(#Type)
