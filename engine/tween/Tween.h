#pragma once
// Tweens: a value moving from where it is to an end value over time, DOTween style.
//
//   engine::Tween t = engine::To<float>([&] { return x; }, [&](float v) { x = v; }, 10.f, 0.5f)
//                         .SetEase(engine::Ease::OutBack).SetDelay(0.2f).OnComplete(done);
//
// A tween starts running at the next TweenManager::Step, reads its start value when its delay
// is over, and lands exactly on its end value. Settings are meant to be made right after
// creation (before it starts or is put into a sequence). `Tween` is a cheap handle; the
// manager keeps the tween alive until it finishes or is killed, so dropping the handle is fine.
// Node tweens (move, rotate, scale, fade) are in NodeTweens.h.
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetDelay(float seconds);
    // `count` runs of the tween; -1 repeats until killed.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease);
    // A Back ease with its own overshoot (1.70158 by default; more swings further).
    Tween& SetEase(Ease ease, float overshoot);
    // The end value given is an offset from where the tween starts ("move by 30").
    Tween& SetRelative(bool relative = true);
    Tween& SetTimeBase(TimeBase base);
    // Runs on real time, independent of the game-time scale (a paused dialog's animations).
    Tween& SetRealTime(bool real = true) {
        return SetTimeBase(real ? TimeBase::Real : TimeBase::Game);
    }
    // The key KillTarget(target) finds this tween by (usually the node it moves).
    Tween& SetTarget(const void* target);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    // After each loop.
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // When the tween ends for any reason: completed or killed.
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween; with `complete` it first jumps to its end value and calls OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    // Not yet finished or killed.
    bool IsActive() const { return core_ && !core_->finished(); }
    bool IsPlaying() const { return IsActive() && !core_->paused; }
    bool IsComplete() const { return core_ && core_->complete(); }
    // Seconds since it was started (delay included).
    double Elapsed() const { return core_ ? core_->elapsed() : 0; }
    // Delay plus all loops (infinite for endless loops).
    double FullDuration() const { return core_ ? core_->FullDuration() : 0; }
    const void* Target() const { return core_ ? core_->target : nullptr; }

    explicit operator bool() const { return core_ != nullptr; }
    const std::shared_ptr<TweenCore>& core() const { return core_; }

  protected:
    std::shared_ptr<TweenCore> core_;
};

// Tweens the value behind `getter`/`setter` to `end` over `duration` seconds. Any type with a
// `Lerp(a, b, t)` overload works (float, PointF, Color, ...).
template <class T>
Tween To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration) {
    auto core =
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), std::move(end));
    core->duration = duration;
    TweenManager::Instance().Add(core);
    return Tween(core);
}

// Tweens from `start` to `end`, calling `setter` with each value (nothing is read back).
template <class T>
Tween FromTo(T start, T end, float duration, std::function<void(const T&)> setter) {
    auto core = std::make_shared<ValueTween<T>>(nullptr, std::move(setter), std::move(end));
    core->SetStart(std::move(start));
    core->duration = duration;
    TweenManager::Instance().Add(core);
    return Tween(core);
}

// Calls `callback` once after `seconds` of the given time base.
Tween DelayedCall(float seconds, std::function<void()> callback, TimeBase base = TimeBase::Game);

}  // namespace engine
