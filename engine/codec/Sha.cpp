/*
 * Hashes a whole buffer in one OpenSSL call and returns the raw digest; the public overloads only
 * choose the algorithm and the input type for one shared helper.
 */
#include "engine/codec/Sha.h"

#include <openssl/evp.h>

namespace engine {
namespace {

Bytes Digest(const EVP_MD* md, const void* data, size_t size) {
    // EVP_Digest writes straight into this buffer, so it needs its full size beforehand.
    Bytes out(static_cast<size_t>(EVP_MD_get_size(md)));
    unsigned int length = 0;
    EVP_Digest(data, size, out.data(), &length, md, nullptr);
    out.resize(length);
    return out;
}

}  // namespace

Bytes Sha1(const Bytes& data) {
    return Digest(EVP_sha1(), data.data(), data.size());
}
Bytes Sha1(std::string_view data) {
    return Digest(EVP_sha1(), data.data(), data.size());
}
Bytes Sha256(const Bytes& data) {
    return Digest(EVP_sha256(), data.data(), data.size());
}
Bytes Sha256(std::string_view data) {
    return Digest(EVP_sha256(), data.data(), data.size());
}

}  // namespace engine
