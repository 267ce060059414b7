#pragma once
// How tweened values mix between their start and end. A value type of another engine folder
// becomes tweenable by an overload `Lerp(const T& a, const T& b, float t)` in namespace
// engine (found by argument-dependent lookup).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

inline PointF Lerp(const PointF& a, const PointF& b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

inline Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

inline Color Lerp(const Color& a, const Color& b, float t) {
    auto channel = [t](uint8_t x, uint8_t y) {
        const float v = std::round(Lerp(static_cast<float>(x), static_cast<float>(y), t));
        return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

}  // namespace engine
