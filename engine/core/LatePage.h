#pragma once
// What the late assets ask of the browser's page (web/page.js); the desktop has every asset
// from the start, so there each call does nothing.
//   FetchOnDemand  starts fetching an asset that comes only when asked for (LateAssets::Want):
//                  the page fetches it, writes it in place and calls LateAssets::Arrived. False
//                  when it will not come: the desktop, no such file, or its fetch failed for good.
//   TellPageFirstScreenShown  the first screen is up: the page starts fetching the late
//                  assets.
#include <string>

namespace engine {

bool FetchOnDemand(const std::string& path);
void TellPageFirstScreenShown();

}  // namespace engine
