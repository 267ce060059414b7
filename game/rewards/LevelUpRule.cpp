/*
 * Turns surplus experience into levels one pass at a time; Run changes the record and reports it
 * before showing the pass, and the callback it hands to show starts Run again.
 */
#include "game/rewards/LevelUpRule.h"

#include <memory>
#include <utility>

#include "game/progress/Tombstone.h"
#include "game/report/ReportHelper.h"
#include "game/shell/GameData.h"
#include "game/shell/GameDataManager.h"

namespace game {

std::function<void()> LevelUpRule::ReportUserInfo = [] {
    if (auto* reports = ReportHelper::Instance) reports->UserInfo2();
};

std::optional<LevelUpPass> LevelUpRule::Pass(GameData& record, const Tombstone& ledger) {
    const int32_t need = ledger.GetLevelExp(record.PlayerLevel);
    // Reaching the need exactly counts: with a need of 500, 500 experience leaves 0 and 1300
    // leaves 800 for the next pass.
    if (need <= 0 || record.PlayerExp < need) return std::nullopt;
    record.PlayerLevel += 1;
    record.PlayerExp -= need;
    return LevelUpPass{record.PlayerLevel, ledger.GetLevelReward(record.PlayerLevel)};
}

void LevelUpRule::Run(Show show) {
    if (!GameDataManager::GameData || !show) return;
    const auto pass = Pass(*GameDataManager::GameData, Tombstone::Instance());
    if (!pass) return;
    if (ReportUserInfo) ReportUserInfo();
    // Shared so that the next-pass callback can outlive this call and hand the same show on to the
    // following Run.
    auto shared = std::make_shared<Show>(std::move(show));
    (*shared)(pass->Reward, [shared] { Run(*shared); });
}

}  // namespace game
