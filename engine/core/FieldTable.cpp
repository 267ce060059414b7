/*
 * Checks JSON values and turns them into typed fields, and finds a component's registered fields
 * and methods by name. Simple values are written at once, while a node reference leaves a slot and
 * a path with the LoadContext, to be filled after the tree is built. Errors go out as LayoutErrors
 * that carry the position being read. CloneMap serves the copying side, swapping originals for
 * their copies.
 */
#include "engine/core/FieldTable.h"

#include "engine/core/Component.h"
#include "engine/core/Node.h"

#include <cctype>

namespace engine {

// A node that was not cloned comes back unchanged, so a copy's reference to something outside the
// cloned subtree still points at the original target. An unmapped null likewise stays null.
Node* CloneMap::Map(Node* n) const {
    auto it = nodes.find(n);
    return it == nodes.end() ? n : it->second;
}

Component* CloneMap::Map(Component* c) const {
    auto it = components.find(c);
    return it == components.end() ? c : it->second;
}

void ThrowFieldError(const LoadContext& ctx, const std::string& what) {
    throw LayoutError(ctx.Where() + ": " + what);
}

namespace {

float Num(const nlohmann::json& j, const LoadContext& ctx) {
    if (!j.is_number()) ThrowFieldError(ctx, "expected a number");
    return j.get<float>();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

void FieldCodec<Vector2>::Load(Vector2& m, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array() || j.size() != 2) ThrowFieldError(ctx, "expected [x, y]");
    m = {Num(j[0], ctx), Num(j[1], ctx)};
}

void FieldCodec<Vector3>::Load(Vector3& m, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3))
        ThrowFieldError(ctx, "expected [x, y, z]");
    m = {Num(j[0], ctx), Num(j[1], ctx), j.size() == 3 ? Num(j[2], ctx) : 0.f};
}

Color ParseColor(const nlohmann::json& j, const LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            uint8_t v[4] = {255, 255, 255, 255};
            bool ok = true;
            // Each step reads one digit pair after the '#': for "#FF8000", i = 0, 2, 4 gives 255,
            // 128, 0, and v[3] keeps its preset 255, so the colour is opaque.
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
                if (hi < 0 || lo < 0)
                    ok = false;
                else
                    v[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
            }
            if (ok) return {v[0], v[1], v[2], v[3]};
        }
        ThrowFieldError(ctx, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        uint8_t v[4] = {255, 255, 255, 255};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number_integer() || j[i].get<int>() < 0 || j[i].get<int>() > 255)
                ThrowFieldError(ctx, "colour components are integers 0..255");
            v[i] = static_cast<uint8_t>(j[i].get<int>());
        }
        return {v[0], v[1], v[2], v[3]};
    }
    ThrowFieldError(ctx, "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

void FieldCodec<Node*>::Load(Node*& m, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
        m = nullptr;
        return;
    }
    if (!j.is_string()) ThrowFieldError(ctx, "expected a node path");
    const std::string path = j.get<std::string>();
    Node** slot = &m;
    // The slot's address is kept until the tree is built, so the object or vector holding the
    // field must not move or die before then.
    ctx.Defer([slot, path](const LoadContext::Resolver& resolve) { *slot = resolve(path); });
}

Component* FindComponentForRef(Node* node, const std::function<bool(Component*)>& matches,
                               const std::string& where, const std::string& path) {
    for (const auto& c : node->components()) {
        if (matches(c.get())) return c.get();
    }
    throw LayoutError(where + ": the node '" + path + "' has no component of the field's type");
}

// The first registration of a name wins. The pointer refers into fields_, so a later Add may
// invalidate it; null means the name is not registered.
const FieldBinding* FieldTable::FindField(std::string_view name) const {
    for (const auto& f : fields_) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

const MethodBinding* FieldTable::FindMethod(std::string_view name) const {
    for (const auto& m : methods_) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

}  // namespace engine
