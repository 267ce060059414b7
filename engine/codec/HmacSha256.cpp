#include "engine/codec/HmacSha256.h"

#include <mbedtls/md.h>

namespace engine {
namespace {

Bytes Mac(const void* key, size_t keySize, const void* msg, size_t msgSize) {
    const mbedtls_md_info_t* md = mbedtls_md_info_from_type(MBEDTLS_MD_SHA256);
    Bytes out(mbedtls_md_get_size(md));
    // A zero-length key (or message) is legal; give the library a real pointer for it.
    static const uint8_t kEmpty = 0;
    mbedtls_md_hmac(md, static_cast<const unsigned char*>(keySize ? key : &kEmpty), keySize,
                    static_cast<const unsigned char*>(msgSize ? msg : &kEmpty), msgSize,
                    out.data());
    return out;
}

}  // namespace

Bytes HmacSha256(const Bytes& key, const Bytes& message) {
    return Mac(key.data(), key.size(), message.data(), message.size());
}

Bytes HmacSha256(std::string_view key, std::string_view message) {
    return Mac(key.data(), key.size(), message.data(), message.size());
}

}  // namespace engine
