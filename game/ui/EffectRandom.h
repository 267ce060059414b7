#pragma once
// The effects' draws from the game's one random source: a float in [lo, hi] and an integer in
// [lo, hi) as the layouts' ranges are written.
#include "engine/core/Random.h"

namespace game {

inline float RandomRange(float lo, float hi) {
    return lo + static_cast<float>(engine::GetRandom().Value01()) * (hi - lo);
}
inline int RandomInt(int lo, int hiExclusive) {
    return engine::GetRandom().Range(lo, hiExclusive);
}

}  // namespace game
