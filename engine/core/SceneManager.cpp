/*
 * Replaces the current scene's roots with a newly built set, either at once or through a queue
 * that EndOfFrame drains. Load builds first, so its result reports a bad file even when the swap
 * is deferred, while LoadAsync queues only the name. Both end in Swap, which removes old roots,
 * attaches and wakes the new ones, then tells the listeners.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debugger.h"
#include "engine/core/LayoutLoader.h"
#include "engine/core/NodeAccess.h"
#include "engine/core/World.h"

#include <memory>
#include <vector>

namespace engine {
namespace {

struct Pending {
    std::string name;
    bool built = false;  // Load builds at once; LoadAsync builds at the swap
    std::vector<std::unique_ptr<Node>> roots;
    AsyncOperation op;
};

struct SceneState {
    std::string active;
    bool swapping = false;  // a scene's Awake that loads another scene waits for the swap
    std::vector<Pending> pending;
    std::vector<std::function<void(const std::string&)>> listeners;
};

SceneState& S() {
    static SceneState s;
    return s;
}

bool Build(const std::string& name, std::vector<std::unique_ptr<Node>>& out) {
    try {
        out = LayoutLoader::BuildScene("Scenes/" + name);
        return true;
    } catch (const LayoutError& e) {
        Debugger::LogError(std::string("Scene '") + name + "' cannot be loaded: " + e.what());
        return false;
    }
}

void Swap(const std::string& name, std::vector<std::unique_ptr<Node>> roots) {
    S().swapping = true;
    for (Node* r : World::Roots()) {
        if (!r->dontDestroyOnLoad()) Destroy(r);
    }
    // Destroy only marks nodes, so they are flushed here, before the new roots are attached.
    World::FlushDestroyed();
    std::vector<Node*> added;
    for (auto& r : roots) {
        Node* raw = r.get();
        NodeAccess::AddChild(World::Root(), std::move(r));
        added.push_back(raw);
    }
    // The name is set and all roots are attached before the first wakes, so an Awake sees the new
    // name and its sibling roots.
    S().active = name;
    for (Node* r : added) {
        // An earlier root's Awake may have destroyed this one.
        if (!r->destroyed()) NodeAccess::Wake(*r);
    }
    S().swapping = false;
    // Iterates over a copy, so a listener may add another without invalidating the loop; the added
    // one is first called after the next swap.
    const auto listeners = S().listeners;
    for (const auto& l : listeners) {
        World::Guard(nullptr, "a scene-loaded listener", [&] { l(name); });
    }
}

}  // namespace

bool SceneManager::Load(std::string_view name) {
    std::vector<std::unique_ptr<Node>> roots;
    if (!Build(std::string(name), roots)) return false;
    if (!World::inFrame && !S().swapping && World::hookDepth == 0) {
        Swap(std::string(name), std::move(roots));
        return true;
    }
    Pending p;
    p.name = std::string(name);
    p.built = true;
    p.roots = std::move(roots);
    S().pending.push_back(std::move(p));
    return true;
}

AsyncOperation SceneManager::LoadAsync(std::string_view name) {
    Pending p;
    p.name = std::string(name);
    AsyncOperation op = p.op;
    S().pending.push_back(std::move(p));
    return op;
}

const std::string& SceneManager::ActiveSceneName() {
    return S().active;
}

void SceneManager::EndOfFrame() {
    auto& s = S();
    if (s.pending.empty()) return;
    // Loads requested while these run (by the new scene's Awake) wait for the next frame.
    std::vector<Pending> due = std::move(s.pending);
    // A moved-from vector has unspecified contents; clearing makes it surely empty for new
    // requests.
    s.pending.clear();
    for (auto& p : due) {
        // A failed build completes its operation with false and leaves the scene alone; later
        // entries still run, in request order, so the last success stays active.
        if (!p.built && !Build(p.name, p.roots)) {
            p.op.Complete(false);
            continue;
        }
        Swap(p.name, std::move(p.roots));
        p.op.Complete(true);
    }
}

void SceneManager::AddLoadedListener(std::function<void(const std::string&)> listener) {
    S().listeners.push_back(std::move(listener));
}

}  // namespace engine
