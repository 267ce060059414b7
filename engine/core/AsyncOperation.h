#pragma once
// The progress of something that finishes in a later frame (a scene load). Copies share one
// state. A routine can wait for it: `co_await SceneManager::LoadAsync("MenuScene");`
#include "engine/core/Routine.h"

#include <memory>

namespace engine {

class AsyncOperation {
  public:
    AsyncOperation() : state_(std::make_shared<State>()) {}

    bool isDone() const { return state_->done; }
    // Meaningful once isDone: false when the load failed (the error was logged).
    bool succeeded() const { return state_->ok; }
    void Complete(bool ok) {
        state_->done = true;
        state_->ok = ok;
    }

    WaitAwaiter operator co_await() const {
        auto s = state_;
        return WaitUntil([s] { return s->done; });
    }

  private:
    struct State {
        bool done = false;
        bool ok = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
