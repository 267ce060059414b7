/*
 * Turns elapsed seconds into a loop number and a fraction of that loop, and fires the callbacks to
 * match. Advance adds frame time and hands over to Goto, which sequences also call directly to
 * jump either way. Goto runs Startup once, then Render, then the callbacks. Kill is final, while a
 * completed tween can still be moved back.
 */
#include "engine/tween/TweenCore.h"

#include <cctype>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Debugger.h"

namespace engine {
namespace {

// Frame times are floats that add up with rounding error: a 0.3 s tween stepped three times
// by 0.1 s still finishes on the third step.
constexpr double kSlack = 1e-6;

}  // namespace

std::optional<LoopType> LoopTypeFromName(std::string_view name) {
    std::string lower;
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "restart") return LoopType::Restart;
    if (lower == "yoyo") return LoopType::Yoyo;
    if (lower == "incremental") return LoopType::Incremental;
    return std::nullopt;
}

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(duration) * loops;
}

// Exceptions end here, so a failing OnUpdate does not keep OnComplete from running in the same
// step.
void TweenCore::Invoke(const std::function<void()>& callback, const char* what) const {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Debugger::LogError(std::string("Tween ") + what + " callback failed: " + e.what());
    } catch (...) {
        Debugger::LogError(std::string("Tween ") + what + " callback failed");
    }
}

void TweenCore::Advance(double dt) {
    if (finished() || paused) return;
    Goto(elapsed_ + dt, true);
}

void TweenCore::Goto(double time, bool fire) {
    if (killed_) return;
    if (time < 0) time = 0;
    elapsed_ = time;
    if (time + kSlack < delay) {
        // Back before the start (a sequence rewinding or going backwards): show the start.
        if (started_) {
            loopTime_ = 0;
            Render(0, 0, fire);
            stepsDone_ = 0;
            complete_ = false;
            Rewind();
        }
        return;
    }
    if (!started_) {
        started_ = true;
        Startup();
        if (fire) Invoke(onStart, "OnStart");
    }
    const int loopCount = loops < 0 ? -1 : std::max(loops, 1);
    const double local = std::max(time - delay, 0.0);
    // With duration 0.5 and 3 loops, a local time of 1.5 counts as done and shows loop 2 at
    // fraction 1, not loop 3 at 0.
    const bool done = loopCount > 0 && local + kSlack >= static_cast<double>(duration) * loopCount;
    int loop;
    double fraction;
    if (done) {
        loop = loopCount - 1;
        fraction = 1;
    } else if (duration <= 0) {
        // Reached only by endless tweens, since a finite one without length is already done; it
        // avoids dividing by zero below.
        loop = 0;
        fraction = 1;
    } else {
        const double loopIndex = std::floor(local / duration);
        loop = loopIndex > std::numeric_limits<int>::max() - 1 ? std::numeric_limits<int>::max() - 1
                                                               : static_cast<int>(loopIndex);
        fraction = (local - loopIndex * duration) / duration;
    }
    double loopTime =
        done || duration <= 0 ? duration : local - std::floor(local / duration) * duration;
    // Odd loops run backwards: with duration 2, a local time of 2.5 is loop 1 at 0.25, flipped to
    // 0.75 and 1.5 s. A yoyo of two loops therefore ends on its start value.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        fraction = 1 - fraction;
        loopTime = duration - loopTime;
    }
    loopTime_ = loopTime;
    Render(fraction, loop, fire);

    const int steps = done ? loopCount : loop;
    // Has to be read before stepsDone_ is overwritten. A long step that crosses several loops
    // still gives a single OnStepComplete.
    const bool stepped = steps > stepsDone_;
    if (steps < stepsDone_) complete_ = false;  // moved back into an earlier loop
    stepsDone_ = steps;
    if (!fire) {
        complete_ = done;
        return;
    }
    Invoke(onUpdate, "OnUpdate");
    if (stepped) Invoke(onStepComplete, "OnStepComplete");
    if (done && !complete_) {
        complete_ = true;
        Invoke(onComplete, "OnComplete");
        NotifyEnd();
    }
}

void TweenCore::NotifyEnd() {
    // A sequence can move its tweens back and play them again, so they report no end; for other
    // tweens the flag keeps OnKill to one call.
    if (endNotified_ || inSequence) return;
    endNotified_ = true;
    Invoke(onKill, "OnKill");
}

// Without `complete` the value stays where it is and OnComplete is not called. killed_ is set only
// after the jump to the end, because Goto ignores a killed tween.
void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (complete && !complete_) {
        if (loops < 0) {
            // An endless tween has no last loop: finish the one it is in.
            if (!started_) {
                started_ = true;
                Startup();
            }
            loopTime_ = duration;
            Render(1, 0, true);
            complete_ = true;
            Invoke(onComplete, "OnComplete");
        } else {
            Goto(FullDuration(), true);
        }
    }
    killed_ = true;
    NotifyEnd();
}

}  // namespace engine
