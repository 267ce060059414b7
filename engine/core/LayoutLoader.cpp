/*
 * Builds node trees from layout and scene JSON in two passes. The first pass creates nodes depth
 * first, loads their components and queues each node or component reference; the second resolves
 * the queue once all nodes exist, since a path may name a node that comes later in the file. An
 * included layout is built and resolved completely by its own builder before the including file
 * adds to it. The builder tracks its current node, component and field so that errors can name the
 * place. Finished trees stay detached until Attach hangs them under a parent and wakes them.
 */
#include "engine/core/LayoutLoader.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/NodeAccess.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

#include <functional>

namespace engine {

using nlohmann::json;

// Builds one file's tree; it is the LoadContext that fields read through.
class LayoutBuilder final : public LoadContext {
  public:
    explicit LayoutBuilder(std::string file, int depth = 0)
        : file_(std::move(file)), depth_(depth) {}

    // Joins only the parts that are set, so a node key reads "file: node 'panel': size" and a
    // component field reads "Text.fontSize". Code that moves on must clear the parts it leaves, or
    // later errors would name a stale place.
    std::string Where() const override {
        std::string w = file_;
        if (!nodePath_.empty()) w += ": node '" + nodePath_ + "'";
        if (!component_.empty()) w += ": " + component_;
        if (!field_.empty()) w += (component_.empty() ? ": " : ".") + field_;
        return w;
    }

    void Defer(std::function<void(const Resolver&)> resolve) override {
        // The position is captured now because by the time the reference is resolved the builder
        // has moved on to other nodes.
        deferred_.push_back({Where(), std::move(resolve)});
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw LayoutError(Where() + ": " + what);
    }

    std::unique_ptr<Node> BuildNode(const json& j, const std::string& parentPath) {
        if (!j.is_object()) Fail("a node is a JSON object");
        // Children overwrite nodePath_ during the recursion; the saved value is put back at the
        // end so that the next sibling's errors start from the right parent.
        const std::string savedPath = nodePath_;
        std::string name = "Node";
        if (j.contains("name")) {
            if (!j["name"].is_string()) {
                field_ = "name";
                Fail("expected a string");
            }
            name = j["name"].get<std::string>();
        }
        nodePath_ = parentPath.empty() ? name : parentPath + "/" + name;
        component_.clear();
        field_.clear();

        std::unique_ptr<Node> node;
        if (j.contains("layout")) {
            field_ = "layout";
            if (!j["layout"].is_string()) Fail("expected a layout path");
            if (depth_ > 16) Fail("layouts include each other too deeply");
            const std::string inc = j["layout"].get<std::string>();
            // The included layout resolves its own references; ours see its nodes afterwards.
            node = LayoutLoader::BuildLayout(inc);
            field_.clear();
            // An included layout keeps the name of its own top node unless this node gives one.
            if (j.contains("name")) node->SetName(name);
        } else {
            node = NodeAccess::NewNode(name);
        }

        // nlohmann::json iterates object keys in sorted order, not file order. So "anchor" is
        // applied before "anchorMax", "anchorMin" and "size", and a "size" given next to "anchor":
        // "stretch" replaces the zero size that stretch sets.
        for (const auto& [key, value] : j.items()) {
            field_ = key;
            if (key == "name" || key == "layout" || key == "components" || key == "children" ||
                key == "overrides" || key == "//")
                continue;
            if (key == "active") {
                if (!value.is_boolean()) Fail("expected true or false");
                NodeAccess::SetActiveSelf(*node, value.get<bool>());
            } else if (!ApplyRectKey(node->rect(), key, value)) {
                Fail(
                    "unknown node key (known: name, active, anchor, anchorMin, anchorMax, pivot, "
                    "pos, size, offsetMin, offsetMax, scale, rotation, layout, components, "
                    "children)");
            }
        }
        // Offsets apply after anchors, pivot and size.
        for (const char* key : {"offsetMin", "offsetMax"}) {
            if (!j.contains(key)) continue;
            field_ = key;
            Vector2 v;
            FieldCodec<Vector2>::Load(v, j[key], *this);
            if (std::string(key) == "offsetMin")
                node->rect().SetOffsetMin(v);
            else
                node->rect().SetOffsetMax(v);
        }
        field_.clear();

        if (j.contains("components")) {
            field_ = "components";
            if (!j["components"].is_array()) Fail("expected an array of components");
            field_.clear();
            for (const auto& cj : j["components"])
                BuildComponent(*node, cj);
            component_.clear();
            field_.clear();
        }
        if (j.contains("children")) {
            field_ = "children";
            if (!j["children"].is_array()) Fail("expected an array of nodes");
            field_.clear();
            for (const auto& cj : j["children"])
                NodeAccess::AddChild(*node, BuildNode(cj, nodePath_));
        }
        // Overrides come last so that they can reach included nodes as well as the components and
        // children just added. The included layout has already resolved its references, so an
        // overriding reference, resolved later by this builder, wins.
        if (j.contains("overrides")) ApplyOverrides(*node, j["overrides"]);
        nodePath_ = savedPath;
        component_.clear();
        field_.clear();
        return node;
    }

    // Resolves every reference against `resolve`; throws on the first that names nothing.
    void ResolveAll(const Resolver& resolve) {
        // A resolver must not call Defer, as growing deferred_ would invalidate this loop. It must
        // also use the function it gets during the call only, because that function captures
        // locals of this iteration.
        for (auto& d : deferred_) {
            const std::string where = d.where;
            Resolver checked = [&](const std::string& path) -> Node* {
                if (Node* n = resolve(path)) return n;
                throw LayoutError(where + ": no node '" + path + "' in this file");
            };
            d.resolve(checked);
        }
        deferred_.clear();
    }

    const std::string& file() const { return file_; }

  private:
    // Returns false only for a key that is not a rect key; a known key with a bad value throws
    // instead.
    bool ApplyRectKey(RectTransform& rt, const std::string& key, const json& v) {
        if (key == "anchor") {
            // Stretch pins the corners to the parent's, with no extra size. Any other string falls
            // through to the Vector2 codec, which rejects it.
            if (v.is_string() && v.get<std::string>() == "stretch") {
                rt.anchorMin = {0, 0};
                rt.anchorMax = {1, 1};
                rt.sizeDelta = {0, 0};
                return true;
            }
            Vector2 a;
            FieldCodec<Vector2>::Load(a, v, *this);
            rt.anchorMin = rt.anchorMax = a;
            return true;
        }
        // Load returns void, so the comma operator supplies the true that marks the key as
        // handled.
        if (key == "anchorMin") return FieldCodec<Vector2>::Load(rt.anchorMin, v, *this), true;
        if (key == "anchorMax") return FieldCodec<Vector2>::Load(rt.anchorMax, v, *this), true;
        if (key == "pivot") return FieldCodec<Vector2>::Load(rt.pivot, v, *this), true;
        if (key == "pos") return FieldCodec<Vector2>::Load(rt.anchoredPosition, v, *this), true;
        if (key == "size") return FieldCodec<Vector2>::Load(rt.sizeDelta, v, *this), true;
        if (key == "rotation") {
            if (!v.is_number()) Fail("expected degrees");
            rt.localRotation = v.get<float>();
            return true;
        }
        if (key == "scale") {
            if (v.is_number()) {
                const float s = v.get<float>();
                rt.localScale = {s, s, 1};
            } else {
                FieldCodec<Vector3>::Load(rt.localScale, v, *this);
                // The Vector3 codec fills a missing z with 0, which would flatten the scale, so
                // [2, 3] becomes {2, 3, 1}.
                if (v.size() == 2) rt.localScale.z = 1;
            }
            return true;
        }
        // Accepted here so that the key loop does not report them as unknown; BuildNode loads
        // their values after the loop.
        return key == "offsetMin" || key == "offsetMax";
    }

    // "overrides": {"label": {"active": false, "Text": {"text": "17"}}, "": {"Image": {...}}}
    // sets fields of components already on nodes of this subtree (an included layout's).
    void ApplyOverrides(Node& top, const json& o) {
        field_ = "overrides";
        if (!o.is_object()) Fail("expected {\"node path\": {\"Component\": {fields}}}");
        // Target paths are relative to this node, so errors show base plus the key, and an empty
        // key shows base alone.
        const std::string base = nodePath_;
        for (const auto& [path, byType] : o.items()) {
            nodePath_ = path.empty() ? base : base + "/" + path;
            component_.clear();
            field_ = "overrides";
            Node* target = top.Find(path);
            if (!target) Fail("no node '" + path + "' to override");
            if (!byType.is_object()) Fail("expected {\"Component\": {fields}}");
            for (const auto& [typeName, fields] : byType.items()) {
                // "active" belongs to the node itself, so it is taken before the name is looked up
                // as a component type.
                if (typeName == "active") {
                    field_ = "active";
                    if (!fields.is_boolean()) Fail("expected true or false");
                    NodeAccess::SetActiveSelf(*target, fields.get<bool>());
                    continue;
                }
                component_ = typeName;
                field_.clear();
                Component* c = nullptr;
                for (const auto& have : target->components()) {
                    // The name must match exactly, and when a node has several components of the
                    // type only the first is overridden.
                    if (have->typeName() == typeName) {
                        c = have.get();
                        break;
                    }
                }
                if (!c) Fail("the node has no such component to override");
                if (!fields.is_object()) Fail("expected an object of fields");
                for (const auto& [key, value] : fields.items()) {
                    field_ = key;
                    const FieldBinding* f = c->type().fields().FindField(key);
                    if (!f) Fail("unknown field");
                    // Only the listed fields are loaded; the others keep the values they got when
                    // the component was built.
                    f->load(*c, value, *this);
                }
            }
        }
        nodePath_ = base;
        component_.clear();
        field_.clear();
    }

    void BuildComponent(Node& node, const json& cj) {
        component_.clear();
        field_.clear();
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
            Fail("a component is an object with a \"type\"");
        const std::string typeName = cj["type"].get<std::string>();
        component_ = typeName;
        const ComponentType* type = ComponentRegistry::Find(typeName);
        if (!type) Fail("unknown component type");
        if (!type->create) Fail("this component type cannot be created from a layout");
        auto made = type->create();
        // Field loading may queue addresses inside this component. They stay valid after the move
        // into AddRaw, because that hands over ownership without moving the object itself.
        Component* raw = made.get();
        bool enabled = true;
        for (const auto& [key, value] : cj.items()) {
            if (key == "type" || key == "//") continue;
            field_ = key;
            if (key == "enabled") {
                if (!value.is_boolean()) Fail("expected true or false");
                // "enabled" is not looked up in the field table; it is held back and handed to
                // AddRaw.
                enabled = value.get<bool>();
                continue;
            }
            const FieldBinding* f = type->fields().FindField(key);
            if (!f) Fail("unknown field");
            f->load(*raw, value, *this);
        }
        field_.clear();
        // The component joins the node only after its fields have loaded, so plain values are in
        // place by then, though references are still waiting for ResolveAll.
        NodeAccess::AddRaw(node, *type, std::move(made), enabled);
    }

    struct Deferred {
        std::string where;
        std::function<void(const Resolver&)> resolve;
    };

    std::string file_;
    int depth_;
    // The current reading position, used by Where for error messages and not for finding nodes.
    std::string nodePath_, component_, field_;
    std::vector<Deferred> deferred_;
};

namespace {

std::string FileLabel(std::string_view path) {
    std::string p(path);
    // The length test comes first because size() - 5 would wrap around for a shorter path and make
    // substr throw. "UI/Shop" becomes "UI/Shop.json", while a path that already ends in ".json" is
    // kept.
    if (p.size() < 5 || p.substr(p.size() - 5) != ".json") p += ".json";
    return p;
}

json ReadJson(std::string_view path, const std::string& label) {
    // Locating the file first lets a missing file and an unreadable one give different messages.
    const auto file = Resources::Locate(path, {".json"});
    if (!file) throw LayoutError(label + ": file not found under " + Resources::Root());
    const auto text = Resources::LoadText(path);
    if (!text) throw LayoutError(label + ": cannot be read");
    try {
        return json::parse(*text);
    } catch (const json::parse_error& e) {
        // Rethrown as a LayoutError so that a syntax error reaches the caller like other layout
        // faults, with the file named.
        throw LayoutError(label + ": not valid JSON: " + e.what());
    }
}

}  // namespace

std::unique_ptr<Node> LayoutLoader::BuildLayoutJson(const json& j, const std::string& file) {
    LayoutBuilder b(file);
    auto root = b.BuildNode(j, "");
    Node* top = root.get();
    // Paths start below the top node, so they leave out its own name: "panel/desc" means desc
    // under the top's child panel.
    b.ResolveAll([top](const std::string& path) -> Node* { return top->Find(path); });
    return root;
}

std::vector<std::unique_ptr<Node>> LayoutLoader::BuildSceneJson(const json& j,
                                                                const std::string& file) {
    if (!j.is_object() || !j.contains("roots") || !j["roots"].is_array())
        throw LayoutError(file + ": a scene is {\"roots\": [nodes]}");
    for (const auto& [key, value] : j.items()) {
        if (key != "roots" && key != "//")
            throw LayoutError(file + ": unknown scene key \"" + key + "\"");
    }
    // One builder serves all roots and resolves after the last is built, so a reference in one
    // root may point into another.
    LayoutBuilder b(file);
    std::vector<std::unique_ptr<Node>> roots;
    for (const auto& r : j["roots"])
        roots.push_back(b.BuildNode(r, ""));
    b.ResolveAll([&roots](const std::string& path) -> Node* {
        // A scene has several tops, so a path begins with a root's name: "Canvas/panel/x" picks
        // the root Canvas and asks it for "panel/x". With two roots of the same name the first is
        // used, even if only the second has the rest of the path.
        const auto slash = path.find('/');
        const std::string first = path.substr(0, slash);
        for (const auto& r : roots) {
            if (r->name() == first)
                return slash == std::string::npos ? r.get() : r->Find(path.substr(slash + 1));
        }
        return nullptr;
    });
    return roots;
}

std::unique_ptr<Node> LayoutLoader::BuildLayout(std::string_view path) {
    const std::string label = FileLabel(path);
    return BuildLayoutJson(ReadJson(path, label), label);
}

std::vector<std::unique_ptr<Node>> LayoutLoader::BuildScene(std::string_view path) {
    const std::string label = FileLabel(path);
    return BuildSceneJson(ReadJson(path, label), label);
}

Node* LayoutLoader::Attach(std::unique_ptr<Node> tree, Node* parent) {
    // The pointer is taken before ownership passes to the parent. Wake runs after AddChild, so the
    // tree is already in its place in the world when it wakes; a null parent means the world's
    // root.
    Node* raw = tree.get();
    NodeAccess::AddChild(parent ? *parent : World::Root(), std::move(tree));
    NodeAccess::Wake(*raw);
    return raw;
}

Node* LayoutLoader::Instantiate(std::string_view path, Node* parent) {
    // The tree is fully built and resolved before Attach runs, so a layout error leaves the parent
    // unchanged. The returned pointer does not own the node.
    return Attach(BuildLayout(path), parent);
}

}  // namespace engine
