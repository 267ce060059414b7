#pragma once
// One cross-promotion entry of the more-games list.
#include <cstdint>
#include <string>

namespace game {

struct MoreGameInfo {
    int32_t Id = 0;
    bool Google = false;  // shown in the Google Play build
    bool iOS = false;
    bool Amazon = false;  // shown in the Amazon Appstore build
    std::string Icon;     // picture name
    std::string Name;
    std::string LinkGoogle;
    std::string LinkiOS;
    std::string LinkAmazon;
};

}  // namespace game
