/*
 * Wraps bzip2 output in Base64 so that it can be kept as text, and undoes the two steps in reverse
 * order.
 */
#include "game/shell/GZipHelper.h"

#include "engine/codec/Base64.h"
#include "engine/codec/Bzip2.h"

namespace game {

std::string GZipHelper::Compress(std::string_view text) {
    return engine::Base64Encode(engine::Bzip2Compress(engine::ToBytes(text)));
}

std::string GZipHelper::Decompress(std::string_view text) {
    auto compressed = engine::Base64Decode(text);
    if (!compressed) throw std::runtime_error("the stored text is not Base64");
    std::string why;
    // The size limit is passed to bound the output; `why` supplies the reason quoted in the
    // exception.
    auto plain = engine::Bzip2Decompress(*compressed, engine::kBzip2DefaultMaxSize, &why);
    if (!plain) throw std::runtime_error("the stored bytes are not a bzip2 stream (" + why + ")");
    return engine::ToText(*plain);
}

}  // namespace game
