/*
 * Checks RSA signatures with OpenSSL's EVP calls. The Base64 key is decoded to DER and parsed,
 * then the signature is verified over the data in one call. The Base64 overload only decodes its
 * signature first, and each failing step ends in false.
 */
#include "engine/codec/RsaVerify.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

#include "engine/codec/Base64.h"

namespace engine {
namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

}  // namespace

bool RsaVerify(std::string_view base64PublicKey, std::string_view data, const Bytes& signature,
               RsaDigest digest) {
    auto der = Base64Decode(base64PublicKey);
    if (!der || der->empty() || signature.empty()) return false;
    const unsigned char* p = der->data();
    std::unique_ptr<EVP_PKEY, KeyFree> key(d2i_PUBKEY(nullptr, &p, static_cast<long>(der->size())));
    // d2i_PUBKEY moves p past the bytes it consumed, so p short of the end means extra bytes
    // follow the key, and such input is refused.
    if (!key || p != der->data() + der->size()) return false;
    if (EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) return false;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx) return false;
    const EVP_MD* md = digest == RsaDigest::Sha1 ? EVP_sha1() : EVP_sha256();
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, md, nullptr, key.get()) != 1) return false;
    // The result is 1 on a match, 0 on a mismatch and may be negative on an error, so only an
    // exact 1 counts.
    return EVP_DigestVerify(ctx.get(), signature.data(), signature.size(),
                            reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

bool RsaVerifyBase64(std::string_view base64PublicKey, std::string_view data,
                     std::string_view base64Signature, RsaDigest digest) {
    auto signature = Base64Decode(base64Signature);
    return signature && RsaVerify(base64PublicKey, data, *signature, digest);
}

}  // namespace engine
