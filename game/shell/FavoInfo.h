#pragma once
// One collectible favo item; its position in XmlConfig::FavoItemList is its item index.
#include <cstdint>
#include <string>

namespace game {

struct FavoInfo {
    int32_t Id = 0;
    std::string Name;   // picture name within the group's picture folder
    int32_t Group = 0;  // 0 to 19, ten items per group
    int32_t Star = 0;   // star value; index into XmlConfig::StarRewardList
    int32_t Prop = 0;   // weight in the favo item draw
};

}  // namespace game
