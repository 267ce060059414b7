#pragma once
// The rule of the long-lived services: the first object to wake becomes the instance and
// survives scene loads; a duplicate (from loading the first scene again) destroys its node at
// once and must do nothing else.
//
//   void AudioManager::Awake() {
//       if (!engine::ClaimSingleInstance(Instance, this)) return;
//       ...
//   }
//   void AudioManager::OnDestroy() { engine::ReleaseSingleInstance(Instance, this); }
#include "engine/core/Node.h"

namespace engine {

template <class T>
bool ClaimSingleInstance(T*& instance, T* self) {
    if (instance && instance != self) {
        Destroy(self->node());
        return false;
    }
    instance = self;
    self->node()->DontDestroyOnLoad();
    return true;
}

template <class T>
void ReleaseSingleInstance(T*& instance, T* self) {
    if (instance == self) instance = nullptr;
}

}  // namespace engine
