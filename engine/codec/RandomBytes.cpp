/*
 * Fills a buffer from OpenSSL's generator; a count of zero skips the generator and returns an
 * empty buffer.
 */
#include "engine/codec/RandomBytes.h"

#include <openssl/rand.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

Bytes RandomBytes(size_t count) {
    Bytes out(count);
    if (count && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        std::fputs("RandomBytes: the random generator failed\n", stderr);
        std::abort();
    }
    return out;
}

}  // namespace engine
