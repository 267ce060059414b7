// The shipped cross-promotion list "AD/AdConfig" (XML of promoted games with their pictures and
// links): a damaged list is refused with an exception (no banner then), never a crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "game/monetise/AdDataList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)game::AdDataList::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
    }
    return 0;
}
