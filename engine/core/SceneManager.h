#pragma once
// Scenes are files "Scenes/<name>.json" under the assets root. Loading one replaces every
// scene root except those marked DontDestroyOnLoad (the services). The new scene is built and
// checked before anything is replaced: a missing or wrong file logs an error naming the file
// (and field) and leaves the current scene as it is.
#include "engine/core/AsyncOperation.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SceneManager {
  public:
    // Builds the scene now; the swap happens at once when called between frames from
    // outside any hook, else at the end of the current (or next) frame. False when the file
    // is bad.
    static bool Load(std::string_view name);
    // Builds and swaps at the end of the current frame (of the next frame, when called
    // between frames). Await it, or poll isDone().
    static AsyncOperation LoadAsync(std::string_view name);
    // The name of the last scene loaded ("" before the first).
    static const std::string& ActiveSceneName();

    // Called by the main loop at the end of each frame, after deferred destroys.
    static void EndOfFrame();

    // Called after every scene swap with the new scene's name.
    static void AddLoadedListener(std::function<void(const std::string&)> listener);
};

}  // namespace engine
