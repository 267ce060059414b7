/*
 * Writes a return percentage as text with two decimals and a space before the sign.
 */
#include "game/table/PayTableReturn.h"

#include <cstdio>

namespace game {

std::string FormatReturnPercent(double percent) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f %%", percent);
    return buf;
}

}  // namespace game
