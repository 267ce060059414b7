/*
 * Gives an empty origin, so ResolveOnOrigin turns "/x" paths into "".
 */
#include "engine/net/PageOrigin.h"

namespace engine {

std::string PageOrigin() {
    return "";
}

}  // namespace engine
