#pragma once
// The timeline every tween and sequence shares: an optional delay, then `loops` runs of
// `duration` seconds (restarting or going back and forth), and the callbacks around them.
// Callers use the `Tween` handle; this class is what the handle, `Sequence` and the
// `TweenManager` work on.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/tween/Ease.h"

namespace engine {

// Restart: each loop plays from the start again. Yoyo: every other loop plays backwards.
// Incremental: each loop carries on from where the last one ended (a value tween moves by
// end - start again; other tweens restart).
enum class LoopType { Restart, Yoyo, Incremental };
// Looks a loop type up by the name layouts use ("Yoyo"; case-insensitive).
std::optional<LoopType> LoopTypeFromName(std::string_view name);
// Game time stops when the game-time scale is 0; real time always runs.
enum class TimeBase { Game, Real };

class TweenCore {
  public:
    virtual ~TweenCore() = default;

    float delay = 0;
    float duration = 0;
    int loops = 1;  // -1 runs until killed
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;  // for the Back eases
    // The end value is an offset from the start value (value tweens of numbers and vectors).
    bool relative = false;
    TimeBase timeBase = TimeBase::Game;
    const void* target = nullptr;
    // The node a component's tween belongs to: KillTarget(owner) stops it too.
    const void* owner = nullptr;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Moves the tween on by `dt` seconds of its own time base (called by the manager, or by
    // the sequence that owns it).
    void Advance(double dt);
    // Puts the tween at `time` seconds since it was started (delay included). `fire` false
    // moves it silently (a sequence rewinding its children for the next loop).
    void Goto(double time, bool fire = true);
    // Ends the tween; `complete` first puts it on its end value and calls OnComplete.
    void Kill(bool complete);

    bool killed() const { return killed_; }
    bool complete() const { return complete_; }
    bool finished() const { return killed_ || complete_; }
    // True once the tween has left its delay (its start values are captured).
    bool started() const { return started_; }
    bool paused = false;
    // True once a sequence owns the tween; the manager then no longer steps it.
    bool inSequence = false;
    double elapsed() const { return elapsed_; }

    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    // This tween or, for a sequence, anything inside it moves `key`.
    virtual bool HasTarget(const void* key) const {
        return key != nullptr && (key == target || key == owner);
    }

  protected:
    // Captures start values the first time the tween leaves its delay.
    virtual void Startup() {}
    // Shows the tween at `fraction` (0..1) of loop number `loop`; loops going backwards (yoyo)
    // arrive here already flipped.
    virtual void Render(double fraction, int loop, bool fire) = 0;
    // Rewinds to before the start (a sequence restarting its loop).
    virtual void Rewind() {}

    void Invoke(const std::function<void()>& callback, const char* what) const;

    // Seconds into the loop being rendered (flipped like the fraction), exact where the
    // fraction would round.
    double loopTime_ = 0;

  private:
    void NotifyEnd();

    double elapsed_ = 0;
    bool endNotified_ = false;
    int stepsDone_ = 0;
    bool started_ = false;
    bool killed_ = false;
    bool complete_ = false;
};

}  // namespace engine
