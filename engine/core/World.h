#pragma once
// The set of live nodes: every scene root (the current scene's and the ones kept across
// loads) hangs under one hidden world root. The main loop drives the frame passes through
// this class; game code uses Find.
#include "engine/core/Node.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class World {
  public:
    // "Canvas/TableParent/spinBtn": the first name is a scene root. Null when any step is
    // missing (or marked destroyed).
    static Node* Find(std::string_view path);
    // Scene roots in order (not the ones marked destroyed).
    static std::vector<Node*> Roots();

    // The frame passes (main loop). Start runs before a component's first Update.
    static void UpdatePass();
    static void LateUpdatePass();
    // Deletes what Destroy marked (OnDisable, OnDestroy, tweens killed). End of frame.
    static void FlushDestroyed();
    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();

    // While true (inside a frame), scene loads wait for the end of the frame.
    static inline bool inFrame = false;
    // Hooks and callbacks running now (Guard nests); scene loads from inside one wait too.
    static inline int hookDepth = 0;

    // Called with each node, RectTransform and component about to be deleted (the app kills
    // their tweens here).
    static void SetDeleteHook(std::function<void(const void*)> hook);

    // Destroys every node now, kept ones too (tests, shutdown).
    static void Clear();

    // Runs `f`, logging an exception with the component's type, node path and `what`.
    static void Guard(const Component* c, const char* what, const std::function<void()>& f);

    // Every active, enabled component in tree order (for the passes, ray casts, drawing).
    static void CollectActive(std::vector<Component*>& out);

    static Node& Root();
};

}  // namespace engine
