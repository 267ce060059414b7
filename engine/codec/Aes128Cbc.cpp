/*
 * Encrypts and decrypts through one routine, where a single flag picks the direction. A failure at
 * any OpenSSL step gives nullopt, and the context is freed by its owner on each way out.
 */
#include "engine/codec/Aes128Cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {
namespace {

constexpr size_t kBlock = 16;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::optional<Bytes> Run(bool encrypt, const Bytes& key, const Bytes& iv, const Bytes& in) {
    if (key.size() != kBlock || iv.size() != kBlock) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                          encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16
    // bytes to 32.
    Bytes out(in.size() + kBlock);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) !=
        1)
        return std::nullopt;
    int last = 0;
    // Encrypting, this writes the padded last block; decrypting, it checks the padding, so no
    // output is returned before that check passes.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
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
