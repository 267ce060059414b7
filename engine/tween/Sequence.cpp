/*
 * Places tweens, pauses and callbacks on one timeline core, which the TweenManager steps like a
 * single tween. Appended items go at the current duration, which grows as they are placed, while
 * joined ones go at the start of the last tween placed. On an empty handle the calls do nothing.
 */
#include "engine/tween/Sequence.h"

#include <memory>

#include "engine/core/Debugger.h"

namespace engine {

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Instance().Add(core);
    Sequence sequence;
    sequence.core_ = core;
    return sequence;
}

SequenceCore* Sequence::sequence() const {
    return static_cast<SequenceCore*>(core_.get());
}

namespace {

bool CanTake(const Tween& tween) {
    if (!tween.core()) return false;
    // A started tween has already captured its start values, so it is refused with a logged error;
    // an empty handle is refused silently.
    if (tween.core()->inSequence || tween.core()->finished() || tween.core()->started()) {
        Debugger::LogError(
            "A tween already running, finished or in a sequence cannot be added to one");
        return false;
    }
    return true;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (core_ && CanTake(tween)) sequence()->Insert(sequence()->duration, tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // Intervals and callbacks leave lastStart() alone. After a 1 s tween at 0 and a 1 s interval,
    // Join still places at 0, where Append would place at 2.
    if (core_ && CanTake(tween)) sequence()->Insert(sequence()->lastStart(), tween.core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (core_ && CanTake(tween)) sequence()->Insert(at, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_ && seconds > 0) sequence()->Extend(sequence()->duration + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core_) sequence()->InsertCallback(sequence()->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (core_) sequence()->InsertCallback(at, std::move(callback));
    return *this;
}

double Sequence::Length() const {
    return core_ ? core_->duration : 0;
}

}  // namespace engine
