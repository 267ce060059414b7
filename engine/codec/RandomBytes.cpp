#include "engine/codec/RandomBytes.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

Bytes RandomBytes(size_t count) {
    Bytes out(count);
    // getentropy hands out at most 256 bytes a call.
    for (size_t at = 0; at < count; at += 256) {
        if (getentropy(out.data() + at, std::min<size_t>(256, count - at)) != 0) {
            std::fputs("RandomBytes: the random generator failed\n", stderr);
            std::abort();
        }
    }
    return out;
}

}  // namespace engine
