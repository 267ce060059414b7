// GameHelper's decipher of the configuration, alone: the rest of GameHelper stands on the
// scenes and services, which the decoders do not need. Keep it the same as
// game/shell/GameHelper.cpp (the key is 16 bytes and is also the IV).
#include <stdexcept>
#include <string>

#include "engine/codec/Aes128Cbc.h"
#include "game/shell/GameHelper.h"

namespace game {

engine::Bytes GameHelper::Decrypt(const engine::Bytes& input, std::string_view key) {
    if (key.size() != 16) throw std::invalid_argument("the configuration key must be 16 bytes");
    const engine::Bytes k(key.begin(), key.end());
    auto plain = engine::Aes128CbcDecrypt(k, k, input);
    if (!plain) throw std::runtime_error("the configuration does not decipher");
    return *plain;
}

}  // namespace game
