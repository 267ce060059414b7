/*
 * Parses a PEM key, checks its type and signs the data with OpenSSL's digest-signing calls. Each
 * OpenSSL object has an owner with a matching deleter, so an early return frees what was made so
 * far.
 */
#include "engine/codec/RsaSign.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace engine {
namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

}  // namespace

std::optional<Bytes> RsaSign(std::string_view privateKeyPem, std::string_view data,
                             RsaDigest digest) {
    // The BIO reads the caller's text in place, and the explicit length means no terminator is
    // needed.
    std::unique_ptr<BIO, BioFree> bio(
        BIO_new_mem_buf(privateKeyPem.data(), static_cast<int>(privateKeyPem.size())));
    if (!bio) return std::nullopt;
    std::unique_ptr<EVP_PKEY, KeyFree> key(
        PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    // The PEM reader also accepts other kinds of key, such as EC, hence the type check.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx) return std::nullopt;
    const EVP_MD* md = digest == RsaDigest::Sha1 ? EVP_sha1() : EVP_sha256();
    if (EVP_DigestSignInit(ctx.get(), nullptr, md, nullptr, key.get()) != 1) return std::nullopt;
    size_t size = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(data.data());
    // With a null output this only reports the room needed, 256 bytes for a 2048-bit key; the
    // second call signs.
    if (EVP_DigestSign(ctx.get(), nullptr, &size, in, data.size()) != 1) return std::nullopt;
    Bytes out(size);
    if (EVP_DigestSign(ctx.get(), out.data(), &size, in, data.size()) != 1) return std::nullopt;
    out.resize(size);
    return out;
}

}  // namespace engine
