#pragma once
// GET /redirect/<n> -> a 302 to /redirect/<n-1>, and /redirect/0 -> 200 "arrived": a chain of
// n redirects for testing the web client's redirect cap.
#include "ServiceHost.h"

namespace services {

void RegisterRedirectService(ServiceHost& host);

}  // namespace services
