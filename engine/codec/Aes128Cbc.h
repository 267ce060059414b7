#pragma once
// AES-128 in CBC mode with PKCS#7 padding. Key and initialisation vector are 16
// bytes each. Decryption checks the length and the padding and fails cleanly on either.
#include <optional>

#include "engine/codec/Bytes.h"

namespace engine {

// nullopt only when key or iv is not 16 bytes long.
std::optional<Bytes> Aes128CbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain);

// nullopt for a wrong key/iv size, a cipher text that is empty or not a multiple of 16 bytes,
// or bad padding (which is also what a wrong key usually gives).
std::optional<Bytes> Aes128CbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher);

}  // namespace engine
