/*
 * Registers an endpoint that answers with the host's fixed time, or with the system clock when
 * none is set.
 */
#include "TimeService.h"

#include <chrono>

namespace services {

void RegisterTimeService(ServiceHost& host) {
    host.AddEndpoint("time", ServiceHost::Method::Get, "/time",
                     [&host](const httplib::Request&, httplib::Response& res) {
                         // Zero means no fixed time. The value is read on each request through the
                         // captured reference, so the host must outlive the handler.
                         int64_t now = host.FixedUnixTime();
                         if (now == 0)
                             now = std::chrono::duration_cast<std::chrono::seconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count();
                         res.set_content(std::to_string(now), "text/plain");
                     });
}

}  // namespace services
