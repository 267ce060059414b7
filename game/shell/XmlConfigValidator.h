#pragma once
// The checks a configuration must pass before the game plays by it: the sizes and indices
// the game's Parts rely on, positive weights and intervals, rooms whose largest win fits one
// 32-bit credit, and a payout table whose entries all take effect. Run by `p38-config
// validate` (and so by the build on the shipped copy) and by XmlConfigManager on every cached
// and downloaded copy before it is used.
#include <vector>

#include "game/shell/ConfigProblem.h"
#include "game/shell/XmlConfig.h"

namespace game {

// What the game relies on.
inline constexpr int kRoomCount = 4;  // the menu's four room entries
inline constexpr int kTutorialSteps = 22;
inline constexpr int kTutorialFirstDemo = 8;  // steps 8 to 20 fly a chip to their Target
inline constexpr int kTutorialLastDemo = 20;
inline constexpr int kFavoItemCount = 200;
inline constexpr int kFavoGroupCount = 20;
inline constexpr int kFavoItemsPerGroup = 10;
inline constexpr int kAchievementCount = 24;
inline constexpr int kAchievementSteps = 3;
inline constexpr int kMinRoomChips = 5;

// Every problem found, in document order; empty when the document is fit to play.
std::vector<ConfigProblem> ValidateXmlConfig(const XmlConfig& config);

}  // namespace game
