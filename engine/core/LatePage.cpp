/*
 * Refuses on-demand fetches and ignores the first-screen signal.
 */
#include "engine/core/LatePage.h"

namespace engine {

bool FetchOnDemand(const std::string&) {
    return false;
}

void TellPageFirstScreenShown() {}

}  // namespace engine
