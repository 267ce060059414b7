/*
 * Turns a tween's progress into an eased value and finds a curve by its name. Evaluate settles
 * both ends itself and hands what lies between to Curve, which picks a formula by enumerator; the
 * three bounce eases are built from OutBounce. EaseFromName reduces a name to the form held in
 * kNames and searches that table. No state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four arcs of one parabola that meet at 1. n is d squared, so the first arc reaches 1 at t = 1/d;
// the later ones dip less and less, to 0.75, 0.9375 and 0.984375. At t = 0.5 the second arc gives
// about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Expects t strictly between 0 and 1, as Evaluate ensures: InExpo at 0 would give 2^-10, about
// 0.001, instead of 0. Apart from InOutSine, the InOut cases use one formula up to t = 0.5 and its
// mirror image after; both halves must meet at 0.5.
float Curve(Ease ease, float t, float back) {
    const float backInOut = back * 1.525f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        case Ease::InExpo:
            return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2
                            : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.f)) + 1) / 2;
        case Ease::InBack:
            // Dips below 0 before it rises: with back at 1.70158 the lowest value is about -0.1,
            // near t = 0.42. A back of 0 leaves plain t cubed.
            return (back + 1) * t * t * t - back * t * t;
        case Ease::OutBack:
            return 1 + (back + 1) * std::pow(t - 1, 3.f) + back * std::pow(t - 1, 2.f);
        case Ease::InOutBack:
            return t < 0.5f
                       ? (std::pow(2 * t, 2.f) * ((backInOut + 1) * 2 * t - backInOut)) / 2
                       : (std::pow(2 * t - 2, 2.f) * ((backInOut + 1) * (t * 2 - 2) + backInOut) +
                          2) /
                             2;
        case Ease::InElastic:
            // The phase offset puts the sine at -1 when t reaches 1, so the negated product ends
            // on 1.
            return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            const float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
            return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * s) / 2
                            : (std::pow(2.f, -20 * t + 10) * s) / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half is OutBounce at half height, the first one reversed: t = 0.25 gives (1 -
            // OutBounce(0.5)) / 2, about 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

// Keys must be lower case without separators, the form EaseFromName compares against. Keep the
// size equal to the number of entries: a spare slot would hold an empty key that an empty name
// matches.
constexpr std::array<std::pair<std::string_view, Ease>, 28> kNames{{
    {"linear", Ease::Linear},
    {"insine", Ease::InSine},
    {"outsine", Ease::OutSine},
    {"inoutsine", Ease::InOutSine},
    {"inquad", Ease::InQuad},
    {"outquad", Ease::OutQuad},
    {"inoutquad", Ease::InOutQuad},
    {"incubic", Ease::InCubic},
    {"outcubic", Ease::OutCubic},
    {"inoutcubic", Ease::InOutCubic},
    {"inquart", Ease::InQuart},
    {"outquart", Ease::OutQuart},
    {"inoutquart", Ease::InOutQuart},
    {"inexpo", Ease::InExpo},
    {"outexpo", Ease::OutExpo},
    {"inoutexpo", Ease::InOutExpo},
    {"incirc", Ease::InCirc},
    {"outcirc", Ease::OutCirc},
    {"inoutcirc", Ease::InOutCirc},
    {"inback", Ease::InBack},
    {"outback", Ease::OutBack},
    {"inoutback", Ease::InOutBack},
    {"inelastic", Ease::InElastic},
    {"outelastic", Ease::OutElastic},
    {"inoutelastic", Ease::InOutElastic},
    {"inbounce", Ease::InBounce},
    {"outbounce", Ease::OutBounce},
    {"inoutbounce", Ease::InOutBounce},
}};

}  // namespace

// The negated test also sends a NaN progress to 0. Results between the ends are not clamped, so
// Back and Elastic can leave 0..1.
float Evaluate(Ease ease, float t, float overshoot) {
    // The ends are pinned so a finished tween lands exactly on its end value.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return Curve(ease, t, overshoot);
}

// Underscores, hyphens and spaces are dropped first, so "In-Out Sine" is looked up as "inoutsine".
std::optional<Ease> EaseFromName(std::string_view name) {
    std::string lower;
    for (char c : name) {
        if (c != '_' && c != '-' && c != ' ') lower += static_cast<char>(std::tolower(c));
    }
    for (const auto& [key, ease] : kNames) {
        if (key == lower) return ease;
    }
    return std::nullopt;
}

}  // namespace engine
