// The stored report queue ("ReportDataList"): Base64, bzip2, XML, the list of queued reports.
// An unreadable queue is an exception (the game starts an empty one), never a crash; a queue
// that decodes survives its own encoding.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include "game/report/ReportData.h"
#include "game/report/ReportDataXml.h"
#include "game/shell/SaveDataHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Queue = std::vector<game::ReportData>;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Queue queue;
    try {
        queue = game::SaveDataHelper::Decode<Queue>(text);
    } catch (const std::exception&) {
        return 0;
    }
    if (game::SaveDataHelper::Decode<Queue>(game::SaveDataHelper::Encode(queue)) != queue)
        __builtin_trap();
    return 0;
}
