/*
 * Keeps a shared list of running tweens and advances it once per Step. Tweens enter through Add,
 * and Step or one of the kill methods finishes them. Finished and sequence-owned entries are
 * skipped by the loops and queries, then dropped by Prune. Setters and callbacks can call back
 * into the manager, so the loops hold their own references and removal waits until stepping has
 * ended.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Debugger.h"

namespace engine {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

namespace {

void LogSetterFailure(const char* what) {
    Debugger::LogError(std::string("Tween stopped, its value could not be set: ") + what);
}

// Kills `tween`; a setter that throws while completing it still leaves it killed.
void SafeKill(TweenCore& tween, bool complete) {
    try {
        tween.Kill(complete);
    } catch (const std::exception& e) {
        LogSetterFailure(e.what());
        tween.Kill(false);
    } catch (...) {
        LogSetterFailure("unknown error");
        tween.Kill(false);
    }
}

}  // namespace

void TweenManager::Step(float gameDt, float realDt) {
    stepping_ = true;
    // The count is taken once, so tweens that callbacks append during this loop lie beyond it and
    // wait for the next Step.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copy the pointer, not a reference: an Add inside Advance can reallocate the vector.
        const std::shared_ptr<TweenCore> tween = tweens_[i];
        if (tween->finished() || tween->inSequence) continue;
        try {
            tween->Advance(tween->timeBase == TimeBase::Real ? realDt : gameDt);
        } catch (const std::exception& e) {
            LogSetterFailure(e.what());
            tween->Kill(false);
        } catch (...) {
            LogSetterFailure("unknown error");
            tween->Kill(false);
        }
    }
    stepping_ = false;
    Prune();
}

void TweenManager::Prune() {
    // Erasing during Step would shift the entries under its index, so a kill made from a callback
    // only marks the tween and Step prunes afterwards.
    if (stepping_) return;
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) {
        return t->finished() || t->inSequence;
    });
}

int TweenManager::KillTarget(const void* target, bool complete) {
    if (target == nullptr) return 0;
    int killed = 0;
    // Copy: OnComplete/OnKill callbacks may add or kill tweens.
    const auto tweens = tweens_;
    for (const auto& tween : tweens) {
        // Checked at each turn, because a callback from an earlier kill may already have finished
        // this one; such tweens are not counted.
        if (tween->finished() || tween->inSequence || !tween->HasTarget(target)) continue;
        SafeKill(*tween, complete);
        ++killed;
    }
    Prune();
    return killed;
}

void TweenManager::KillAll(bool complete) {
    const auto tweens = tweens_;
    for (const auto& tween : tweens) {
        if (!tween->finished() && !tween->inSequence) SafeKill(*tween, complete);
    }
    Prune();
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const auto& t) { return !t->finished() && !t->inSequence; }));
}

bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
        return !t->finished() && !t->inSequence && t->HasTarget(target);
    });
}

}  // namespace engine
