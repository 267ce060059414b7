#pragma once
// Resumable routines: C++20 coroutines that the engine steps once per frame (after input,
// before Update). A routine is started by Component::StartRoutine (stopped with its owner:
// when the component is destroyed or its node is hidden) or by Routines::Start (no owner).
//
//   engine::Routine Blink(Image* img) {
//       for (int i = 0; i < 4; ++i) {
//           img->node()->SetActive(i % 2 == 0);
//           co_await engine::WaitSeconds(0.25f);      // game time: stands still at timeScale 0
//       }
//       co_await engine::WaitRealSeconds(1);          // real time: runs at timeScale 0
//       co_await engine::WaitUntil([&] { return done; });
//       co_await engine::NextFrame();
//       co_await OtherRoutine();                       // runs it to its end, then goes on
//       co_await engine::SceneManager::LoadAsync("MenuScene");
//   }
//
// A routine runs synchronously from its start to its first wait. A wait is never over in the
// frame it began: the earliest resume is the next frame. An exception escaping a routine is
// logged with its owner's type and node and ends the routine (its caller routine, if it
// awaited it, gets the exception). Everything runs on the main thread.
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include "engine/core/Coroutine.h"

namespace engine {

class Component;
struct RoutineEntry;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Frame, GameTime, RealTime, Predicate } kind = Kind::Frame;
    double until = 0;             // Time::time or Time::realtimeSinceStartup
    int64_t frame = 0;            // the frame it began in
    std::function<bool()> ready;  // for Predicate
};

class [[nodiscard]] Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        RoutineEntry* entry = nullptr;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another routine runs it to its end.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        bool await_suspend(Handle parent);
        void await_resume();
    };
    Awaiter operator co_await() && { return Awaiter{handle_}; }
    Awaiter operator co_await() & { return Awaiter{handle_}; }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The base of the wait awaitables: sets the waiting routine's condition.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Waits `seconds` of game time (Time::deltaTime summed; stands still while timeScale is 0).
WaitAwaiter WaitSeconds(double seconds);
// Waits `seconds` of real time, whatever the time scale.
WaitAwaiter WaitRealSeconds(double seconds);
// Waits until the next frame.
WaitAwaiter NextFrame();
// Checks `ready` once per frame (from the next frame on) and goes on when it returns true.
WaitAwaiter WaitUntil(std::function<bool()> ready);

// Identifies a started routine, for stopping it. 0 is "none".
using RoutineId = uint64_t;

// The routine scheduler.
class Routines {
  public:
    // Starts a routine owned by `owner` (null: owned by nobody, runs until it ends). It runs
    // at once up to its first wait. Returns 0 when it ended already (or could not start).
    static RoutineId Start(Routine routine, Component* owner = nullptr);
    static void Stop(RoutineId id);
    static void StopAll(const Component* owner);
    // Called by the main loop once per frame: resumes every routine whose wait is over.
    static void Step();
    // Number of routines alive (tests).
    static size_t Count();
    // Ends every routine (tests, shutdown).
    static void Clear();
};

}  // namespace engine
