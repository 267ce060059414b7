#pragma once
// What the achievement screens show and pay, apart from their layouts: the badge's count, the
// panel's row order, a row's texts, and the claim of one step (through the ledger, saved at
// once). Reads GameDataManager::GameData and the configuration; a record list shorter than the
// configuration's reads as progress 0 and is grown before a claim writes to it.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct AchieveCompleteInfo;
struct AchievementInfo;
struct GameData;

struct AchievementRules {
    static constexpr int32_t kLoveRoulette = 18;  // counted in seconds, goals in hours

    // Entries with a finished, unclaimed step.
    static int32_t ClaimableCount(const GameData& record);
    // 0 .. rows-1 with the claimable positions first, each part in ascending order.
    static std::vector<int32_t> PanelOrder(const GameData& record, int32_t rows);
    // The record entry at `index`, or a zero entry past the end of the record's list.
    static AchieveCompleteInfo Entry(const GameData& record, int32_t index);
    // "c/g" of a row in progress at step `rewardStep` (hours with two decimals for
    // LoveRoulette), and the bar's fill c / g.
    static std::string BarText(int32_t index, const AchieveCompleteInfo& entry,
                               const AchievementInfo& info, int32_t rewardStep);
    static float BarFill(int32_t index, const AchieveCompleteInfo& entry,
                         const AchievementInfo& info, int32_t rewardStep);
    // A number in the shortest general form ("10", "2.5", "20000000").
    static std::string General(double value);
    // Pays the lowest claimable step of `index` ("AchieveReward") and saves the record at
    // once; returns the chips paid, 0 when nothing was claimable.
    static int32_t Claim(int32_t index);
};

}  // namespace game
