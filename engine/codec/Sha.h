#pragma once
// SHA-1 and SHA-256 digests: 20 and 32 raw bytes.
#include <string_view>

#include "engine/codec/Bytes.h"

namespace engine {

Bytes Sha1(const Bytes& data);
Bytes Sha1(std::string_view data);
Bytes Sha256(const Bytes& data);
Bytes Sha256(std::string_view data);

}  // namespace engine
