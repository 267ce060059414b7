/*
 * Each public overload passes its bytes and an algorithm id to Digest, which hashes the whole
 * input in one library call.
 */
#include "engine/codec/Sha.h"

#include <mbedtls/md.h>

namespace engine {
namespace {

Bytes Digest(mbedtls_md_type_t type, const void* data, size_t size) {
    const mbedtls_md_info_t* md = mbedtls_md_info_from_type(type);
    // The algorithm sets the buffer size, so the library, which is given no capacity, fills it
    // exactly.
    Bytes out(mbedtls_md_get_size(md));
    mbedtls_md(md, static_cast<const unsigned char*>(data), size, out.data());
    return out;
}

}  // namespace

Bytes Sha1(const Bytes& data) {
    return Digest(MBEDTLS_MD_SHA1, data.data(), data.size());
}
Bytes Sha1(std::string_view data) {
    return Digest(MBEDTLS_MD_SHA1, data.data(), data.size());
}
Bytes Sha256(const Bytes& data) {
    return Digest(MBEDTLS_MD_SHA256, data.data(), data.size());
}
Bytes Sha256(std::string_view data) {
    return Digest(MBEDTLS_MD_SHA256, data.data(), data.size());
}

}  // namespace engine
