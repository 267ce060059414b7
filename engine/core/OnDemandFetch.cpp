/*
 * Refuses each on-demand fetch, so LateAssets::Want reports false.
 */
#include "engine/core/OnDemandFetch.h"

namespace engine {

bool FetchOnDemand(const std::string&) {
    return false;
}

}  // namespace engine
