#pragma once
// The record's progress on one achievement; position in GameData::AchieveCompleteInfoList is
// the AchievementStatus value.
#include <cstdint>

namespace game {

struct AchieveCompleteInfo {
    int32_t Id = 0;          // copy of the configuration's AchievementInfo::Id
    float FinishCount = 0;   // progress: a count, or seconds of play for LoveRoulette
    int32_t RewardStep = 0;  // goal steps whose reward was collected; never above FinishStep
    int32_t FinishStep = 0;  // goal steps reached, 0 to 3

    friend bool operator==(const AchieveCompleteInfo&, const AchieveCompleteInfo&) = default;
};

}  // namespace game
