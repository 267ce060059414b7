/*
 * Chained setters and controls that write straight into the shared TweenCore, plus a delayed call
 * built on a tween that moves nothing. On an empty handle they do nothing. Copies of a handle
 * share one core, so a setting made through one holds for the others.
 */
#include "engine/tween/Tween.h"

namespace engine {

Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (core_) {
        // Any negative count becomes -1 and 0 becomes 1, so -5 repeats until killed and 0 plays
        // once.
        core_->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (core_) {
        core_->ease = ease;
        core_->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

Tween& Tween::SetTimeBase(TimeBase base) {
    if (core_) core_->timeBase = base;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (core_) core_->target = target;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (core_) core_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (core_) core_->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

void Tween::Pause() {
    // Advance checks this flag but Goto does not, and a sequence moves its tweens with Goto; to
    // hold one of those, pause the sequence.
    if (core_) core_->paused = true;
}

void Tween::Play() {
    if (core_) core_->paused = false;
}

namespace {

// A tween with nothing to move: its timeline alone carries the delay.
class EmptyTween final : public TweenCore {
  protected:
    void Render(double, int, bool) override {}
};

}  // namespace

Tween DelayedCall(float seconds, std::function<void()> callback, TimeBase base) {
    auto core = std::make_shared<EmptyTween>();
    core->duration = seconds > 0 ? seconds : 0;
    core->ease = Ease::Linear;
    core->timeBase = base;
    // As the call hangs on OnComplete, Kill() before the time is up cancels it, while Kill(true)
    // makes it at once.
    core->onComplete = std::move(callback);
    TweenManager::Instance().Add(core);
    return Tween(core);
}

}  // namespace engine
