/*
 * Turns a record and the configured goals into what the achievement screens show, and pays claims.
 * One comparison drives counting, ordering and claiming: an entry whose RewardStep is below its
 * FinishStep has a finished step still unpaid. The display helpers only read their arguments,
 * while Claim fetches the shared record and configuration itself and changes the record.
 */
#include "game/rewards/AchievementRules.h"
#include "game/progress/SaveService.h"

#include <algorithm>
#include <cstdio>

#include "game/progress/Tombstone.h"
#include "game/shell/AchievementInfo.h"
#include "game/shell/GameData.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/XmlConfigManager.h"

namespace game {

int32_t AchievementRules::ClaimableCount(const GameData& record) {
    int32_t n = 0;
    // The comparison adds 1 or 0, so entries are counted, not steps: FinishStep 3 with RewardStep
    // 1 adds one, not two.
    for (const AchieveCompleteInfo& e : record.AchieveCompleteInfoList)
        n += e.RewardStep < e.FinishStep;
    return n;
}

// Walking backwards keeps the moved positions ascending. With 5 rows and 1 and 3 claimable, moving
// 3 gives 3 0 1 2 4, then moving 1 gives 1 3 0 2 4.
std::vector<int32_t> AchievementRules::PanelOrder(const GameData& record, int32_t rows) {
    std::vector<int32_t> order;
    for (int32_t i = 0; i < rows; ++i)
        order.push_back(i);
    // Walk from the last entry to the first, moving each claimable one to the front.
    for (int32_t i = static_cast<int32_t>(record.AchieveCompleteInfoList.size()) - 1; i >= 0; --i) {
        const AchieveCompleteInfo& e = record.AchieveCompleteInfoList[static_cast<size_t>(i)];
        if (e.RewardStep >= e.FinishStep) continue;
        auto at = std::find(order.begin(), order.end(), i);
        // An entry beyond the requested rows has no position to move.
        if (at == order.end()) continue;
        order.erase(at);
        order.insert(order.begin(), i);
    }
    return order;
}

AchieveCompleteInfo AchievementRules::Entry(const GameData& record, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= record.AchieveCompleteInfoList.size()) return {};
    return record.AchieveCompleteInfoList[static_cast<size_t>(index)];
}

std::string AchievementRules::General(double value) {
    char text[64];
    // Nine significant digits print 999999999 whole; 1000000000 comes out as 1e+09 and is printed
    // again below.
    std::snprintf(text, sizeof text, "%.9g", value);
    // Goals are whole or short numbers; a float that prints with an exponent is written out.
    if (std::string(text).find('e') != std::string::npos)
        std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

namespace {

float GoalAt(const AchievementInfo& info, int32_t step) {
    const auto& goals = info.GoalList();
    if (goals.empty()) return 0;
    return goals[static_cast<size_t>(std::clamp<int32_t>(step, 0, int32_t(goals.size()) - 1))];
}

double Shown(int32_t index, const AchieveCompleteInfo& entry) {
    return index == AchievementRules::kLoveRoulette ? entry.FinishCount / 3600.0
                                                    : double{entry.FinishCount};
}

}  // namespace

std::string AchievementRules::BarText(int32_t index, const AchieveCompleteInfo& entry,
                                      const AchievementInfo& info, int32_t rewardStep) {
    const float goal = GoalAt(info, rewardStep);
    std::string count;
    if (index == kLoveRoulette) {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", Shown(index, entry));
        count = text;
    } else {
        count = General(Shown(index, entry));
    }
    return count + "/" + General(goal);
}

float AchievementRules::BarFill(int32_t index, const AchieveCompleteInfo& entry,
                                const AchievementInfo& info, int32_t rewardStep) {
    const float goal = GoalAt(info, rewardStep);
    // An empty goal list reads as 0 and must not be divided by. Otherwise 5400 seconds against 2
    // hours fills 1.5 / 2 = 0.75.
    if (goal <= 0) return 1;
    return static_cast<float>(std::clamp(Shown(index, entry) / goal, 0.0, 1.0));
}

int32_t AchievementRules::Claim(int32_t index) {
    GameData* record = GameDataManager::GameData.get();
    const auto config = XmlConfigManager::Instance()->XmlConfig;
    if (!record || !config || index < 0 ||
        static_cast<size_t>(index) >= config->AchievementInfoList.size())
        return 0;
    if (record->AchieveCompleteInfoList.size() <= static_cast<size_t>(index))
        GameDataManager::FitToConfig(*record, *config);
    if (record->AchieveCompleteInfoList.size() <= static_cast<size_t>(index)) return 0;
    // Taken only after the list has grown, since growing a vector can move its elements.
    AchieveCompleteInfo& e = record->AchieveCompleteInfoList[static_cast<size_t>(index)];
    if (e.RewardStep >= e.FinishStep) return 0;
    const auto& rewards = config->AchievementInfoList[static_cast<size_t>(index)].GoalRewardList();
    // RewardStep doubles as the index of the reward: at 1 it pays rewards[1] and becomes 2. A step
    // with no configured reward pays 0 but still advances.
    const int32_t amount =
        static_cast<size_t>(e.RewardStep) < rewards.size() ? rewards[size_t(e.RewardStep)] : 0;
    Tombstone::Instance().AddResource(amount, Tombstone::kChips, "AchieveReward", 0);
    ++e.RewardStep;
    SaveService::SaveData();
    return amount;
}

}  // namespace game
