#pragma once
// The effects' draws: a float in [lo, hi] and an integer in [lo, hi) as the layouts' ranges are
// written. They come from a source of their own, not the game's one: how many sparks a screen
// shows must not move the winning numbers of a seeded session, nor eat a draw a test forced.
#include "engine/core/Random.h"

namespace game {

inline engine::Random& EffectRandom() {
    static engine::Random source;
    return source;
}
inline float RandomRange(float lo, float hi) {
    return lo + static_cast<float>(EffectRandom().Value01()) * (hi - lo);
}
inline int RandomInt(int lo, int hiExclusive) {
    return EffectRandom().Range(lo, hiExclusive);
}

}  // namespace game
