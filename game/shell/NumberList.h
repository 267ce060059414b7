#pragma once
// The "_"-joined number lists of the configuration (room chips, achievement goals).
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// Each part as a decimal 32-bit integer; parts that are not are left out. "" gives {}.
std::vector<int32_t> ParseIntList(std::string_view text);
// Each part as a decimal number; parts that are not are left out. "" gives {}.
std::vector<float> ParseFloatList(std::string_view text);

// Strict forms for checking a document: nullopt when any part is not a number (or `text`
// is empty).
std::optional<std::vector<int32_t>> ParseIntListStrict(std::string_view text);
std::optional<std::vector<float>> ParseFloatListStrict(std::string_view text);

}  // namespace game
