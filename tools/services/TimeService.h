#pragma once
// GET /time -> the Unix time in whole seconds as decimal text (the game's time sync).
#include "ServiceHost.h"

namespace services {

void RegisterTimeService(ServiceHost& host);

}  // namespace services
