#pragma once
// Base64 in the standard alphabet (RFC 4648), always padded, no line breaks. The decoder is
// strict: any character outside the alphabet (whitespace included), a length that is not a
// multiple of four, misplaced or excess "=" and non-zero unused bits are all rejected.
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace engine {

std::string Base64Encode(const Bytes& bytes);
std::string Base64Encode(std::string_view bytes);

// nullopt when `text` is not canonical Base64.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace engine
