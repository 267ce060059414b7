#pragma once
// The game's tuning document: every number the game plays by. Loaded by XmlConfigManager
// (cached, shipped or server copy) and read by everyone else through
// XmlConfigManager::Instance()->XmlConfig; nothing changes it after loading. Missing elements
// read as 0, an empty list or no object; the copies the game uses have passed
// ValidateXmlConfig, which refuses what would break the game. List lengths may differ from the
// shipped tuning (and grow when a server copy arrives), so a reader by position checks the end.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/shell/AchievementInfo.h"
#include "game/shell/BetReward.h"
#include "game/shell/BoxNotReward.h"
#include "game/shell/BoxReward.h"
#include "game/shell/FavoGroupReward.h"
#include "game/shell/FavoInfo.h"
#include "game/shell/LevelExp.h"
#include "game/shell/LevelReward.h"
#include "game/shell/MoreGameInfo.h"
#include "game/shell/PlayMode.h"
#include "game/shell/StarReward.h"
#include "game/shell/StoreItem.h"
#include "game/shell/TutorialItem.h"

namespace game {

struct XmlConfig {
    // Ties together the cache stamp, the server file name and the record migration.
    static constexpr int32_t VersionId = 120;

    int32_t InitCoin = 0;         // chips of a new record
    int32_t VideoPlayCount = 0;   // rewarded videos per day
    int32_t VideoPlayReward = 0;  // chips per rewarded video
    int32_t BonusTime = 0;        // seconds between free bonuses
    int32_t BonusReward = 0;
    int32_t MenuRequestAd = 0;          // read, unused
    int32_t PlayNoActionRequestAd = 0;  // read, unused
    int32_t RateUsReward = 0;
    int32_t FavoGroupAllFinishReward = 0;
    int32_t FavoBoxLimit = 0;  // energy to open one box; energy of a new or migrated record
    // Chips per spin counted in the gift box; optional, older documents read the default.
    int32_t GiftChipPerSpin = 100;
    std::vector<PlayMode> PlayModeList;  // rooms; position = room index
    std::optional<::game::LevelExp> LevelExp;
    std::optional<::game::LevelReward> LevelReward;
    std::vector<StoreItem> StoreItemList;  // position = shop slot
    std::vector<BetReward> BetRewardList;  // payout table, first matching prefix wins
    std::vector<MoreGameInfo> MoreGameList;
    std::vector<TutorialItem> TutorialItemList;  // position = step
    std::optional<::game::BoxReward> BoxReward;
    std::optional<::game::BoxNotReward> BoxNotReward;
    std::vector<StarReward> StarRewardList;            // position = star value
    std::vector<FavoGroupReward> FavoGroupRewardList;  // position = group
    std::vector<FavoInfo> FavoItemList;                // position = item index
    std::vector<AchievementInfo> AchievementInfoList;  // position = AchievementStatus (24)
};

}  // namespace game
