/*
 * Plays a sorted list of tweens and callbacks against one position in seconds. TweenCore works out
 * the loop and the time and calls Render, which settles a change of loop and then lets MoveTo
 * drive the tweens through Goto, forwards or backwards. The position last shown decides which
 * callbacks a move crosses.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine {

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    // Must come before FullDuration(), which is infinite for an endless tween and would make the
    // sequence infinitely long too.
    if (tween->loops < 0) tween->loops = 1;
    tween->inSequence = true;
    at = std::max(at, 0.0);
    lastStart_ = at;
    Extend(at + tween->FullDuration());
    const auto pos = std::upper_bound(items_.begin(), items_.end(), at,
                                      [](double t, const Item& item) { return t < item.start; });
    items_.insert(pos, Item{at, std::move(tween), {}});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    at = std::max(at, 0.0);
    Extend(at);
    const auto pos = std::upper_bound(items_.begin(), items_.end(), at,
                                      [](double t, const Item& item) { return t < item.start; });
    items_.insert(pos, Item{at, nullptr, std::move(callback)});
}

bool SequenceCore::HasTarget(const void* key) const {
    if (TweenCore::HasTarget(key)) return true;
    return std::any_of(items_.begin(), items_.end(), [key](const Item& item) {
        return item.tween && item.tween->HasTarget(key);
    });
}

void SequenceCore::Render(double fraction, int loop, bool fire) {
    const double end = duration;
    if (loop != loop_) {
        // Finish the loop that was playing, then start the new one from its own end.
        const bool wasBackwards = loopType == LoopType::Yoyo && loop_ % 2 == 1;
        MoveTo(wasBackwards ? 0 : end, fire);
        if (loopType != LoopType::Yoyo) {
            // Going from last to first leaves the earliest tween's start showing when several move
            // the same value. Tweens not yet started are skipped, because Goto(0) would make one
            // without a delay capture its start value too soon.
            for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
                if (it->tween && it->tween->started()) it->tween->Goto(0, false);
            }
            // Lies before 0, so that callbacks placed at 0 fire again in the new loop.
            position_ = -1;
        }
        loop_ = loop;
    }
    MoveTo(ease == Ease::Linear ? loopTime_
                                : Evaluate(ease, static_cast<float>(fraction), overshoot) * end,
           fire);
}

void SequenceCore::MoveTo(double position, bool fire) {
    const double from = position_;
    if (position >= from) {
        for (auto& item : items_) {
            if (item.start > position) break;
            if (item.callback) {
                // Forwards fires callbacks after `from` up to and including `position`; backwards
                // includes `position` but not `from`. A yoyo turning at 2 s thus fires a callback
                // at 2 once, not twice.
                if (fire && item.start > from) Invoke(item.callback, "sequence");
                continue;
            }
            // Tweens that were already over at `from` stay as they are.
            const double itemEnd = item.start + item.tween->FullDuration();
            if (itemEnd < from && item.tween->complete()) continue;
            item.tween->Goto(std::min(position - item.start, item.tween->FullDuration()), fire);
        }
    } else {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            if (it->start > from) continue;
            if (it->callback) {
                if (fire && it->start >= position && it->start < from) {
                    Invoke(it->callback, "sequence");
                }
                continue;
            }
            const double local = position - it->start;
            // A tween the timeline has moved back past is held at its beginning: at position 0.5,
            // one starting at 1 gets -0.5, raised to 0.
            it->tween->Goto(std::min(std::max(local, 0.0), it->tween->FullDuration()), fire);
        }
    }
    position_ = position;
}

void SequenceCore::Rewind() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween && it->tween->started()) it->tween->Goto(0, false);
    }
    position_ = -1;
    loop_ = 0;
}

}  // namespace engine
