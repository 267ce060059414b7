/*
 * Limits numeric fields of a record in place and reports each change as a line of text. Apply
 * passes the fields to Clamp one by one, and Clamp adds to the shared list just when it replaces a
 * value, so a record already in range gives an empty list.
 */
#include "game/shell/RecordRange.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace game {
namespace {

template <class T>
void Clamp(std::vector<std::string>& changes, const std::string& name, T& value, T low, T high) {
    // NaN is outside every range too.
    const T fixed = value != value ? low : std::clamp(value, low, high);
    // NaN never equals fixed, so it passes this test and is replaced by low.
    if (fixed == value) return;
    std::ostringstream line;
    line << name << " " << value << " -> " << fixed;
    changes.push_back(line.str());
    value = fixed;
}

}  // namespace

std::vector<std::string> RecordRange::Apply(GameData& d) {
    std::vector<std::string> changes;
    constexpr int32_t kInt = std::numeric_limits<int32_t>::max();
    // T is spelled out because the literal 0 is an int and would clash with int64_t in deduction.
    Clamp<int64_t>(changes, "PlayerChip", d.PlayerChip, 0, std::numeric_limits<int64_t>::max());
    Clamp(changes, "PlayerLevel", d.PlayerLevel, 1, kMaxLevel);
    for (auto [name, field] :
         {std::pair{"PlayerExp", &d.PlayerExp}, std::pair{"DayVideoCount", &d.DayVideoCount},
          std::pair{"LaunchCount", &d.LaunchCount}, std::pair{"PlayerGift", &d.PlayerGift},
          std::pair{"PlayerRunGift", &d.PlayerRunGift},
          std::pair{"TutorialIndex", &d.TutorialIndex}, std::pair{"FavoBoxCount", &d.FavoBoxCount},
          std::pair{"LoginDayCount", &d.LoginDayCount}})
        Clamp(changes, name, *field, 0, kInt);
    for (size_t i = 0; i < d.AchieveCompleteInfoList.size(); ++i) {
        AchieveCompleteInfo& a = d.AchieveCompleteInfoList[i];
        const std::string at = "AchieveCompleteInfoList[" + std::to_string(i) + "].";
        Clamp(changes, at + "FinishCount", a.FinishCount, 0.0f, std::numeric_limits<float>::max());
        Clamp(changes, at + "FinishStep", a.FinishStep, 0, kGoalSteps);
        // FinishStep must be limited first, as it is the upper end here: a stored FinishStep of 7
        // and RewardStep of 5 both become 3.
        Clamp(changes, at + "RewardStep", a.RewardStep, 0, a.FinishStep);
    }
    return changes;
}

}  // namespace game
