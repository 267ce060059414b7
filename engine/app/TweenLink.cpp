// Tweens die with what they move: every node, RectTransform and component being deleted is
// handed to the tween manager. Installed for every program and test that links the engine.
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

[[maybe_unused]] const bool kLinked = [] {
    World::SetDeleteHook([](const void* p) { TweenManager::Instance().KillTarget(p); });
    return true;
}();

}  // namespace
}  // namespace engine
