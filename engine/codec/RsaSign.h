#pragma once
// RSA (PKCS#1 v1.5) signing with a private key in PEM form. Only simulated stores and tests
// sign; the game itself only verifies (RsaVerify.h).
#include <optional>
#include <string_view>

#include "engine/codec/Bytes.h"
#include "engine/codec/RsaVerify.h"

namespace engine {

// The signature of `data`, or nullopt when `privateKeyPem` is not an RSA private key.
std::optional<Bytes> RsaSign(std::string_view privateKeyPem, std::string_view data,
                             RsaDigest digest);

}  // namespace engine
