#pragma once
// The two looks of the game's labels; FontHelper gives each its font.
#include <string_view>

#include "engine/core/EnumNames.h"

namespace game {

enum class TextStyle { Title = 0, Normal = 1 };

}  // namespace game

template <>
struct engine::EnumNames<game::TextStyle> {
    static constexpr std::string_view names[] = {"Title", "Normal"};
};
