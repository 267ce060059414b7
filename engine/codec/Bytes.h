#pragma once
// The byte buffer every codec takes and returns, and the two conversions to and from text
// (text is UTF-8 held in std::string; no transcoding happens here).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
inline std::string ToText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace engine
