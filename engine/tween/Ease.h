#pragma once
// Easing curves for tweens: the usual set, each mapping progress 0..1 to an eased 0..1 that
// starts exactly at 0 and ends exactly at 1 (Back and Elastic overshoot in between).
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far the Back eases overshoot unless a tween says otherwise.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased value of `t`; `t` is clamped to 0..1. `overshoot` shapes the Back eases.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

// Looks an ease up by the name layouts use ("OutBack", "InOutSine"; case-insensitive).
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
