#pragma once
// HMAC-SHA256 (RFC 2104 over SHA-256): 32 raw bytes. Keys longer than the 64-byte
// block are hashed first, shorter ones zero-padded, as the standard says.
#include <string_view>

#include "engine/codec/Bytes.h"

namespace engine {

Bytes HmacSha256(const Bytes& key, const Bytes& message);
Bytes HmacSha256(std::string_view key, std::string_view message);

}  // namespace engine
