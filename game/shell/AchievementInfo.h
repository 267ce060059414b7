#pragma once
// One achievement with its three stepped goals; position in XmlConfig::AchievementInfoList is
// its AchievementStatus value.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct AchievementInfo {
    int32_t Id = 0;
    std::string Goal;        // three goal values joined with "_" (hours for LoveRoulette)
    std::string GoalReward;  // three chip rewards joined with "_"

    // Goal and GoalReward as numbers, parsed on first use and kept. An empty text gives an
    // empty list; parts that are not numbers are left out, so callers index with care.
    const std::vector<float>& GoalList() const;
    const std::vector<int32_t>& GoalRewardList() const;

  private:
    mutable std::vector<float> goalList_;
    mutable bool goalParsed_ = false;
    mutable std::vector<int32_t> goalRewardList_;
    mutable bool goalRewardParsed_ = false;
};

}  // namespace game
