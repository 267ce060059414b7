// The configuration document as plain XML (the cached copy, and what a download deciphers
// to): parsed and checked by the same code as every copy. Refusal is a result, not a crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "game/shell/ConfigDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)game::ParseConfigDocument(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
    }
    return 0;
}
