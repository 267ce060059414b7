// The report service's reply to the lost-purchase query: JSON with a "Reissue" text whose
// "chips" numbers are summed. Any text gives a kind of reply; chips are never negative.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/report/PayReissueReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto reply =
        game::PayReissueReply::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (reply.Chips < 0) __builtin_trap();
    return 0;
}
