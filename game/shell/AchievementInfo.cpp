/*
 * Parses each joined text once and hands out references to the kept list; a flag marks the parse
 * as done, so an empty result is not parsed again.
 */
#include "game/shell/AchievementInfo.h"

#include "game/shell/NumberList.h"

namespace game {

const std::vector<float>& AchievementInfo::GoalList() const {
    // A Goal changed after the first call does not reach the list.
    if (!goalParsed_) {
        goalList_ = ParseFloatList(Goal);
        goalParsed_ = true;
    }
    return goalList_;
}

const std::vector<int32_t>& AchievementInfo::GoalRewardList() const {
    if (!goalRewardParsed_) {
        goalRewardList_ = ParseIntList(GoalReward);
        goalRewardParsed_ = true;
    }
    return goalRewardList_;
}

}  // namespace game
