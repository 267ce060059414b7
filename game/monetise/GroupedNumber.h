#pragma once
// A whole number with group separators and no decimals ("6,000,000"), as the shop shows it.
#include <cstdint>
#include <string>

namespace game {

std::string GroupedNumber(int64_t value);

}  // namespace game
