#pragma once
// One tutorial step; Id equals its position in XmlConfig::TutorialItemList.
#include <cstdint>
#include <string>

namespace game {

struct TutorialItem {
    int32_t Id = 0;
    int32_t Title = 0;        // number of the step's title text
    std::string Target;       // bet key the step points at (demonstration steps)
    bool NextButton = false;  // true hides the step panel's "next" button
};

}  // namespace game
