#pragma once
// A colour with alpha, 0..255 each: what layouts write and every drawing takes.
#include <cstdint>

namespace engine {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

}  // namespace engine
