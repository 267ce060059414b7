/*
 * Prefixes a single-slash path with the page's origin; "//host/x" names its own host, so it passes
 * through unchanged.
 */
#include "engine/net/PageOrigin.h"

namespace engine {

std::string ResolveOnOrigin(const std::string& url) {
    const bool originRelative = url.size() >= 1 && url[0] == '/' && url.rfind("//", 0) != 0;
    if (!originRelative) return url;
    const std::string origin = PageOrigin();
    return origin.empty() ? std::string() : origin + url;
}

}  // namespace engine
