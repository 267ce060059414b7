// The enciphered configuration (shipped "Data/config", or a server copy): AES-128-CBC with
// PKCS#7 under the build's key, then the XML document. Bad padding or a bad document is a
// refusal, never a crash.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "engine/codec/Bytes.h"
#include "game/shell/ConfigDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)game::DecodeConfigDocument(engine::Bytes(data, data + size), "p38-dev-cfg-key!");
    } catch (const std::exception&) {
    }
    return 0;
}
