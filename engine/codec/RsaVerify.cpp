/*
 * Decodes the Base64 key, hashes the data and has the library check the signature against that
 * hash, with failures at each step ending in the same false.
 */
#include "engine/codec/RsaVerify.h"

#include <mbedtls/pk.h>

#include "engine/codec/Base64.h"
#include "engine/codec/Sha.h"

namespace engine {

bool RsaVerify(std::string_view base64PublicKey, std::string_view data, const Bytes& signature,
               RsaDigest digest) {
    auto der = Base64Decode(base64PublicKey);
    // Empty input is refused before the key context exists, so this return has nothing to free.
    if (!der || der->empty() || signature.empty()) return false;
    mbedtls_pk_context key;
    mbedtls_pk_init(&key);
    // The parser moves p past the bytes it consumed, so comparing p with end afterwards reveals
    // trailing data.
    unsigned char* p = der->data();
    const unsigned char* end = p + der->size();
    const bool sha1 = digest == RsaDigest::Sha1;
    const Bytes hash = sha1 ? Sha1(data) : Sha256(data);
    // The whole text is one key: nothing may follow it.
    const bool ok = mbedtls_pk_parse_subpubkey(&p, end, &key) == 0 && p == end &&
                    mbedtls_pk_get_type(&key) == MBEDTLS_PK_RSA &&
                    mbedtls_pk_verify(&key, sha1 ? MBEDTLS_MD_SHA1 : MBEDTLS_MD_SHA256, hash.data(),
                                      hash.size(), signature.data(), signature.size()) == 0;
    mbedtls_pk_free(&key);
    return ok;
}

bool RsaVerifyBase64(std::string_view base64PublicKey, std::string_view data,
                     std::string_view base64Signature, RsaDigest digest) {
    auto signature = Base64Decode(base64Signature);
    // The optional is tested first, so it is dereferenced only after a successful decode.
    return signature && RsaVerify(base64PublicKey, data, *signature, digest);
}

}  // namespace engine
