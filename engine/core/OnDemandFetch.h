#pragma once
// Starts fetching an asset that comes only when asked for (LateAssets::Want): the browser's
// page fetches it, writes it in place and calls LateAssets::Arrived. False when it will not
// come: the desktop has every asset it will ever have, the page has no such file, or its fetch
// failed for good.
#include <string>

namespace engine {

bool FetchOnDemand(const std::string& path);

}  // namespace engine
