// GameHelper's configuration cipher, in a file of its own: it stands on the codecs alone, so
// the fuzz build of the decoders links this very code without the scenes and services that
// the rest of GameHelper needs.
#include <stdexcept>
#include <string>

#include "engine/codec/Aes128Cbc.h"
#include "game/shell/GameHelper.h"

namespace game {
namespace {

engine::Bytes KeyBytes(std::string_view key) {
    if (key.size() != 16)
        throw std::invalid_argument("the configuration key must be 16 bytes, not " +
                                    std::to_string(key.size()));
    return engine::Bytes(key.begin(), key.end());
}

}  // namespace

engine::Bytes GameHelper::Decrypt(const engine::Bytes& input, std::string_view key) {
    engine::Bytes k = KeyBytes(key);
    auto plain = engine::Aes128CbcDecrypt(k, k, input);
    if (!plain)
        throw std::runtime_error("the configuration does not decipher (" +
                                 std::to_string(input.size()) + " bytes)");
    return *plain;
}

engine::Bytes GameHelper::Encrypt(const engine::Bytes& buffer, std::string_view key) {
    engine::Bytes k = KeyBytes(key);
    auto cipher = engine::Aes128CbcEncrypt(k, k, buffer);
    if (!cipher) throw std::runtime_error("the configuration does not encipher");
    return *cipher;
}

}  // namespace game
