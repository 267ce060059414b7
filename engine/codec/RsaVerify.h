#pragma once
// RSA (PKCS#1 v1.5) signature check against a public key given as Base64 of its X.509
// SubjectPublicKeyInfo DER — the form Google Play hands out as the app's licensing key.
#include <string_view>

#include "engine/codec/Bytes.h"

namespace engine {

enum class RsaDigest { Sha1, Sha256 };

// True only when the key parses as an RSA key and `signature` is that key's valid signature of
// `data` under `digest`. A malformed key or signature is simply false.
bool RsaVerify(std::string_view base64PublicKey, std::string_view data, const Bytes& signature,
               RsaDigest digest);

// Same, with the signature as Base64 text (false if it is not Base64).
bool RsaVerifyBase64(std::string_view base64PublicKey, std::string_view data,
                     std::string_view base64Signature, RsaDigest digest);

}  // namespace engine
