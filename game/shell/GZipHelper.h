#pragma once
// The storage text of a value (despite the name, bzip2): the UTF-8 bytes compressed as one
// standard bzip2 stream, as padded Base64 without line breaks. What the `bzip2` and `base64`
// commands make from a text reads back here, and the other way round.
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

class GZipHelper {
  public:
    static std::string Compress(std::string_view text);
    // Throws std::runtime_error saying which step failed (not Base64, not a bzip2 stream).
    static std::string Decompress(std::string_view text);
};

}  // namespace game
