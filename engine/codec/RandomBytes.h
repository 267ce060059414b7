#pragma once
// Cryptographically strong random bytes (the system's own generator: getrandom on Linux, the
// browser's crypto.getRandomValues).
#include <cstddef>

#include "engine/codec/Bytes.h"

namespace engine {

// `count` random bytes. Aborts the process if the generator cannot be seeded: nothing sound
// can be done without randomness for keys and ids.
Bytes RandomBytes(size_t count);

}  // namespace engine
