#pragma once
// The checks a configuration must pass before the game plays by it. Refused: what would break
// the game or take chips from players (a missing or empty required element, a room without
// its chips, a minimum above the maximum, a number outside its field's ValueRule, an index
// outside its list, a largest win past one 32-bit credit). Warned about (ConfigProblem::Warning):
// what the game plays through but the author may not mean (counts other than the shipped
// tuning, payout entries an earlier prefix hides, layout spots priced by another kind's entry).
// Run by `p38-config validate` (and so by the build on the shipped copy) and by XmlConfigManager
// on every cached and downloaded copy before it is used.
#include <vector>

#include "game/shell/ConfigProblem.h"
#include "game/shell/XmlConfig.h"

namespace game {

// The shipped tuning, and what the game relies on.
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

// Every problem found, refusals and warnings, in document order; the document is fit to play
// when none is a refusal.
std::vector<ConfigProblem> ValidateXmlConfig(const XmlConfig& config);

}  // namespace game
