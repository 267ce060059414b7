#pragma once
// One queued report of the tracing service, in stored field order.
#include <cstdint>
#include <string>

#include "game/shell/DateTime.h"

namespace game {

struct ReportData {
    std::string table;          // report table, the last segment of the post URL
    std::string key;            // the "x-key" header when not empty; the game leaves it empty
    std::string form;           // the URL-encoded form body (stored as Base64)
    std::string guid;           // the entry's own id: a confirmation removes the entry with it
    int32_t retryCount = 0;     // posts made so far
    int32_t retryMaxCount = 0;  // posts allowed
    DateTime PostTime;          // earliest time of the next post; the minimum date: due at once

    friend bool operator==(const ReportData&, const ReportData&) = default;
};

}  // namespace game
