/*
 * Hashes the data, parses the PEM key and signs the hash in one short-circuited chain, whose
 * single result decides between a signature and nullopt.
 */
#include "engine/codec/RsaSign.h"

#include <mbedtls/pk.h>

#include <cstring>
#include <string>

#include "engine/codec/RandomBytes.h"
#include "engine/codec/Sha.h"

namespace engine {
namespace {

// The blinding of the private-key operation draws from the system's generator.
int Random(void*, unsigned char* out, size_t size) {
    const Bytes bytes = RandomBytes(size);
    std::memcpy(out, bytes.data(), size);
    return 0;
}

}  // namespace

std::optional<Bytes> RsaSign(std::string_view privateKeyPem, std::string_view data,
                             RsaDigest digest) {
    // The library reads PEM only with its terminating NUL counted in.
    const std::string pem(privateKeyPem);
    mbedtls_pk_context key;
    mbedtls_pk_init(&key);
    const bool sha1 = digest == RsaDigest::Sha1;
    const Bytes hash = sha1 ? Sha1(data) : Sha256(data);
    // Room for the largest signature the library can write; the real length comes back in size
    // (256 for a 2048-bit key) and out is cut to it.
    Bytes out(MBEDTLS_PK_SIGNATURE_MAX_SIZE);
    size_t size = 0;
    // The type check stands before signing because a PEM elliptic-curve key can parse as well and
    // must not be used.
    const bool ok = mbedtls_pk_parse_key(&key, reinterpret_cast<const unsigned char*>(pem.c_str()),
                                         pem.size() + 1, nullptr, 0) == 0 &&
                    mbedtls_pk_get_type(&key) == MBEDTLS_PK_RSA &&
                    mbedtls_pk_sign(&key, sha1 ? MBEDTLS_MD_SHA1 : MBEDTLS_MD_SHA256, hash.data(),
                                    hash.size(), out.data(), &size, Random, nullptr) == 0;
    // Reached on success and failure alike; returning before it would leak the parsed key.
    mbedtls_pk_free(&key);
    if (!ok) return std::nullopt;
    out.resize(size);
    return out;
}

}  // namespace engine
