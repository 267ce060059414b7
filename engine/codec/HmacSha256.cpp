/*
 * Computes the keyed digest in one OpenSSL call. Both overloads hand pointers and sizes to the
 * same helper, so equal contents give equal results as text or as bytes.
 */
#include "engine/codec/HmacSha256.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace engine {
namespace {

Bytes Mac(const void* key, size_t keySize, const void* msg, size_t msgSize) {
    // Sized for OpenSSL's largest digest, then cut to the length HMAC reports.
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    // A zero-length key is legal; OpenSSL wants a non-null pointer for it.
    static const uint8_t kEmpty = 0;
    HMAC(EVP_sha256(), keySize ? key : &kEmpty, static_cast<int>(keySize),
         static_cast<const unsigned char*>(msg), msgSize, out.data(), &length);
    out.resize(length);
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
