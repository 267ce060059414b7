#pragma once
// The fields and methods a component type shows to layout files and to Instantiate.
//
//   class AlertPanel : public engine::Component {
//   public:
//       engine::Text* DescText = nullptr;   // a reference: a node path in the layout
//       int ItemX = 280;
//       void OnClose();
//       static void Fields(engine::FieldTable& f) {
//           f.Add("DescText", &AlertPanel::DescText);
//           f.Add("ItemX", &AlertPanel::ItemX);
//           f.Method("OnClose", &AlertPanel::OnClose);   // callable from a button's onClick
//       }
//   };
//   P38_REGISTER_COMPONENT(AlertPanel);   // in the .cpp
//
// A derived component calls Base::Fields(f) first. Field kinds: bool, integers, float,
// double, std::string, Vector2, Vector3, Color, enums (as numbers, or as names when
// EnumNames<E> is specialised), Node*, pointers to components, Event<...>, and std::vector of
// any of these. Cloning copies exactly the registered fields; other members start at their
// defaults in the copy.
#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/LayoutError.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;
class Component;
struct PersistentCall;
template <class... Args>
class Event;

// Where a value is being read (for error messages) and how references are resolved: the
// loader resolves node paths once the whole file's tree exists.
class LoadContext {
  public:
    virtual ~LoadContext() = default;
    // "Prefabs/UI/AlertPanel.json: node 'panel/desc': Text.fontSize"
    virtual std::string Where() const = 0;
    // Runs `resolve` after the tree is built; it gets a function mapping a path (relative to
    // the file's top) to a node, throwing LayoutError when the path names nothing.
    using Resolver = std::function<Node*(const std::string& path)>;
    virtual void Defer(std::function<void(const Resolver&)> resolve) = 0;
};

// Originals to copies during Instantiate.
struct CloneMap {
    std::unordered_map<const Node*, Node*> nodes;
    std::unordered_map<const Component*, Component*> components;
    Node* Map(Node* n) const;
    Component* Map(Component* c) const;
};

[[noreturn]] void ThrowFieldError(const LoadContext& ctx, const std::string& what);
Color ParseColor(const nlohmann::json& j, const LoadContext& ctx);
// The first component on `node` that `matches` (a reference field's type); throws a
// LayoutError naming `where` and `path` when the node has none.
Component* FindComponentForRef(Node* node, const std::function<bool(Component*)>& matches,
                               const std::string& where, const std::string& path);

template <class M, class = void>
struct FieldCodec;  // unsupported field type: a compile error names it

// Plain values: read from JSON, copied as they are.
template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_arithmetic_v<M>>> {
    static void Load(M& m, const nlohmann::json& j, LoadContext& ctx) {
        if constexpr (std::is_same_v<M, bool>) {
            if (!j.is_boolean()) ThrowFieldError(ctx, "expected true or false");
            m = j.get<bool>();
        } else if constexpr (std::is_integral_v<M>) {
            if (!j.is_number_integer()) ThrowFieldError(ctx, "expected an integer");
            m = j.get<M>();
        } else {
            if (!j.is_number()) ThrowFieldError(ctx, "expected a number");
            m = j.get<M>();
        }
    }
    static void Copy(const M& src, M& dst, const CloneMap&) { dst = src; }
};

template <>
struct FieldCodec<std::string> {
    static void Load(std::string& m, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_string()) ThrowFieldError(ctx, "expected a string");
        m = j.get<std::string>();
    }
    static void Copy(const std::string& src, std::string& dst, const CloneMap&) { dst = src; }
};

template <>
struct FieldCodec<Vector2> {
    static void Load(Vector2& m, const nlohmann::json& j, LoadContext& ctx);
    static void Copy(const Vector2& src, Vector2& dst, const CloneMap&) { dst = src; }
};

template <>
struct FieldCodec<Vector3> {
    static void Load(Vector3& m, const nlohmann::json& j, LoadContext& ctx);
    static void Copy(const Vector3& src, Vector3& dst, const CloneMap&) { dst = src; }
};

template <>
struct FieldCodec<Color> {
    static void Load(Color& m, const nlohmann::json& j, LoadContext& ctx) {
        m = ParseColor(j, ctx);
    }
    static void Copy(const Color& src, Color& dst, const CloneMap&) { dst = src; }
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names;
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Load(E& m, const nlohmann::json& j, LoadContext& ctx) {
        if (j.is_number_integer()) {
            m = static_cast<E>(j.get<int>());
            return;
        }
        if constexpr (NamedEnum<E>) {
            if (j.is_string()) {
                const auto s = j.get<std::string>();
                int i = 0;
                for (std::string_view n : EnumNames<E>::names) {
                    if (n == s) {
                        m = static_cast<E>(i);
                        return;
                    }
                    ++i;
                }
                std::string known;
                for (std::string_view n : EnumNames<E>::names) {
                    known += known.empty() ? "" : ", ";
                    known += n;
                }
                ThrowFieldError(ctx, "unknown value \"" + s + "\" (one of: " + known + ")");
            }
        }
        ThrowFieldError(ctx, "expected an enum value");
    }
    static void Copy(const E& src, E& dst, const CloneMap&) { dst = src; }
};

// A reference to a node: its path from the top of the file ("" or "." for the top itself).
template <>
struct FieldCodec<Node*> {
    static void Load(Node*& m, const nlohmann::json& j, LoadContext& ctx);
    static void Copy(Node* const& src, Node*& dst, const CloneMap& map) { dst = map.Map(src); }
};

// A reference to a component: the path of its node; the first T on that node.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Load(T*& m, const nlohmann::json& j, LoadContext& ctx) {
        if (j.is_null()) {
            m = nullptr;
            return;
        }
        if (!j.is_string()) ThrowFieldError(ctx, "expected a node path");
        const std::string path = j.get<std::string>();
        const std::string where = ctx.Where();
        T** slot = &m;
        ctx.Defer([slot, path, where](const LoadContext::Resolver& resolve) {
            Node* n = resolve(path);
            *slot = static_cast<T*>(FindComponentForRef(
                n, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }, where, path));
        });
    }
    static void Copy(T* const& src, T*& dst, const CloneMap& map) {
        dst = static_cast<T*>(map.Map(static_cast<Component*>(src)));
    }
};

template <class X>
struct FieldCodec<std::vector<X>> {
    static void Load(std::vector<X>& m, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array()) ThrowFieldError(ctx, "expected an array");
        // Elements may be resolved later (references), so the storage must not move.
        m.clear();
        m.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            FieldCodec<X>::Load(m[i], j[i], ctx);
    }
    static void Copy(const std::vector<X>& src, std::vector<X>& dst, const CloneMap& map) {
        dst.clear();
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i)
            FieldCodec<X>::Copy(src[i], dst[i], map);
    }
};

// Event fields: the layout's calls (see Event.h).
void LoadPersistentCalls(std::vector<PersistentCall>& out, const nlohmann::json& j,
                         LoadContext& ctx);
void CopyPersistentCalls(const std::vector<PersistentCall>& src, std::vector<PersistentCall>& dst,
                         const CloneMap& map);

template <class... Args>
struct FieldCodec<Event<Args...>> {
    static void Load(Event<Args...>& m, const nlohmann::json& j, LoadContext& ctx) {
        LoadPersistentCalls(m.persistent, j, ctx);
    }
    static void Copy(const Event<Args...>& src, Event<Args...>& dst, const CloneMap& map) {
        CopyPersistentCalls(src.persistent, dst.persistent, map);
    }
};

// A method a layout may call by name (a button's onClick, a toggle's onValueChanged). The
// argument is the call's "arg" from the layout, or the event's own value when it has none.
struct MethodBinding {
    std::string name;
    std::function<void(Component&, const nlohmann::json& arg)> invoke;
};

struct FieldBinding {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> load;
    std::function<void(const Component&, Component&, const CloneMap&)> copy;
};

class FieldTable {
  public:
    template <class C, class M>
    void Add(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<Component, C>);
        fields_.push_back(
            FieldBinding{std::move(name),
                         [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                             FieldCodec<M>::Load(static_cast<C&>(c).*member, j, ctx);
                         },
                         [member](const Component& src, Component& dst, const CloneMap& map) {
                             FieldCodec<M>::Copy(static_cast<const C&>(src).*member,
                                                 static_cast<C&>(dst).*member, map);
                         }});
    }

    template <class C>
    void Method(std::string name, void (C::*fn)()) {
        methods_.push_back({std::move(name), [fn](Component& c, const nlohmann::json&) {
                                (static_cast<C&>(c).*fn)();
                            }});
    }
    template <class C, class A>
    void Method(std::string name, void (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        static_assert(std::is_arithmetic_v<Arg> || std::is_same_v<Arg, std::string>,
                      "layout-callable methods take no argument, a number, a bool or a string");
        std::string label = name;
        methods_.push_back({std::move(name), [fn, label](Component& c, const nlohmann::json& j) {
                                Arg a{};
                                if (!j.is_null()) a = j.get<Arg>();
                                (static_cast<C&>(c).*fn)(a);
                            }});
    }

    const FieldBinding* FindField(std::string_view name) const;
    const MethodBinding* FindMethod(std::string_view name) const;
    const std::vector<FieldBinding>& fields() const { return fields_; }

  private:
    std::vector<FieldBinding> fields_;
    std::vector<MethodBinding> methods_;
};

}  // namespace engine
