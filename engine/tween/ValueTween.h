#pragma once
// A tween of one value of type T, read through a getter when it starts and written through a
// setter on every step; it lands exactly on its end value.
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenLerp.h"

namespace engine {

template <class T>
class ValueTween final : public TweenCore {
  public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {}

    // Starts from `start` instead of the getter's value.
    void SetStart(T start) {
        start_ = std::move(start);
        hasStart_ = true;
    }

  protected:
    void Startup() override {
        if (!hasStart_ && getter_) start_ = getter_();
        hasStart_ = true;
        if constexpr (requires(const T& a, const T& b) { T(a + b); }) {
            if (relative) {
                end_ = T(start_ + end_);
                relative = false;  // once: a restarted loop keeps the same end
            }
        }
    }

    void Render(double fraction, int loop, bool /*fire*/) override {
        if (!setter_) return;
        const float eased = Evaluate(ease, static_cast<float>(fraction), overshoot);
        T value = eased == 1 ? end_ : eased == 0 ? start_ : Lerp(start_, end_, eased);
        if constexpr (requires(const T& a, const T& b, float k) { T(a + (b - a) * k); }) {
            if (loopType == LoopType::Incremental && loop > 0) {
                value = T(value + (end_ - start_) * static_cast<float>(loop));
            }
        }
        setter_(value);
    }

  private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T end_;
    bool hasStart_ = false;
};

}  // namespace engine
