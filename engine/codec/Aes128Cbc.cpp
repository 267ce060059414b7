/*
 * Both directions go through Run, which sets up an mbedtls cipher context, processes the whole
 * buffer in one call and frees the context whether or not that worked. Callers get the complete
 * result or nullopt, never partial output.
 */
#include "engine/codec/Aes128Cbc.h"

#include <mbedtls/cipher.h>

namespace engine {
namespace {

constexpr size_t kBlock = 16;

std::optional<Bytes> Run(bool encrypt, const Bytes& key, const Bytes& iv, const Bytes& in) {
    if (key.size() != kBlock || iv.size() != kBlock) return std::nullopt;
    mbedtls_cipher_context_t ctx;
    mbedtls_cipher_init(&ctx);
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes encrypt to 32, and 16
    // also to 32.
    Bytes out(in.size() + kBlock);
    size_t written = 0;
    // The steps depend on this order, and && stops at the first failure.
    const bool ok = mbedtls_cipher_setup(
                        &ctx, mbedtls_cipher_info_from_type(MBEDTLS_CIPHER_AES_128_CBC)) == 0 &&
                    mbedtls_cipher_setkey(&ctx, key.data(), 128,
                                          encrypt ? MBEDTLS_ENCRYPT : MBEDTLS_DECRYPT) == 0 &&
                    mbedtls_cipher_set_padding_mode(&ctx, MBEDTLS_PADDING_PKCS7) == 0 &&
                    mbedtls_cipher_crypt(&ctx, iv.data(), iv.size(), in.data(), in.size(),
                                         out.data(), &written) == 0;
    mbedtls_cipher_free(&ctx);
    if (!ok) return std::nullopt;
    // Cuts the spare room: decrypting those 32 bytes leaves the original 20.
    out.resize(written);
    return out;
}

}  // namespace

std::optional<Bytes> Aes128CbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain) {
    return Run(true, key, iv, plain);
}

std::optional<Bytes> Aes128CbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher) {
    if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
    return Run(false, key, iv, cipher);
}

}  // namespace engine
