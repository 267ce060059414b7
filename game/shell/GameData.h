#pragma once
// The persistent player record: its public fields are its whole stored form, in this order
// (which is also the element order of the stored XML). Created with these defaults; absent
// texts are empty optionals and are left out of the stored XML. Lists that a new record does
// not have yet (favo dates, group flags, achievement progress) are empty until
// GameDataManager::InitStart sizes them against the configuration; code that indexes a list
// by a configuration position must check its length (a newer configuration may be longer).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/SeedPair.h"
#include "game/shell/AchieveCompleteInfo.h"
#include "game/shell/DateTime.h"

namespace game {

struct GameData {
    std::string DataId;  // device record id: a random lowercase hyphenated GUID
    int64_t PlayerChip = 0;
    int32_t PlayerLevel = 1;
    int32_t PlayerExp = 0;
    int32_t DayVideoCount = 0;
    DateTime LastFreeBonus = DateTime::Default1980();
    int32_t LaunchCount = 0;
    std::string Language = "English";
    bool IsSoundOpen = true;
    bool IsMusicOpen = true;
    int32_t PlayerGift = 0;
    int32_t PlayerRunGift = 0;
    std::string Country = "US";
    std::string GroupId = "1";
    bool TimeZoneFixed = false;
    int64_t BaseUtcOffset = 0;  // local minus UTC, in 100 ns ticks
    std::optional<std::string> Referrer;
    bool QuorLogin = false;
    std::optional<std::string> QuorId;
    bool IsRateUs = false;
    std::vector<std::string> HistroyList;      // one item per room, ledger text form
    std::vector<std::string> HistorySpinList;  // one item per room, last 200 numbers
    int32_t TutorialIndex = 0;
    DateTime ExitTime;  // set to the local time of construction by NewRecord
    DateTime EnterTime = DateTime::Default1980();
    int32_t FavoBoxCount = 0;
    std::optional<std::string> FavoItemList;  // owned count per favo item, joined with "_"
    std::vector<DateTime> FavoFinishList;     // first time each favo item was obtained
    std::vector<bool> GroupFinishList;        // per favo group: completion reward handed out
    bool GroupAllReward = false;
    int32_t Version = 0;
    int32_t LoginDayCount = 0;
    std::vector<AchieveCompleteInfo> AchieveCompleteInfoList;
    // Store transaction ids whose chips were credited (a store delivering one again credits
    // nothing). Absent from records written before purchases kept it.
    std::vector<std::string> CreditedOrderList;
    // The player's favourite bets, at most six, each in the text form of
    // game/table/FavouriteBet.h (a damaged item is skipped when read). Absent from records
    // written before favourites.
    std::vector<std::string> FavouriteBetList;
    // The single-zero tables' own histories and favourites, as the lists above; absent until
    // the player plays one. TableWheel: the wheel chosen in the menu ("European"); absent
    // means American.
    std::vector<std::string> EuropeanHistoryList;
    std::vector<std::string> EuropeanHistorySpinList;
    std::vector<std::string> EuropeanFavouriteBetList;
    std::optional<std::string> TableWheel;
    // The comfort switches of the settings dialog and its quick spin (ComfortSettings).
    // Stored only when on, so records written before them keep their stored form.
    bool ReducedMotion = false;
    bool HighContrast = false;
    bool LargerNumbers = false;
    bool QuickSpin = false;
    // The checkable draw (game/shell/FairSeeds.h): the seed pair of the coming rounds, absent
    // until the first is made, and the revealed pairs, oldest first, at most kKeptSeedPairs.
    // Both absent from records written before it.
    std::optional<SeedPair> FairSeedPair;
    std::vector<SeedPair> RevealedSeedPairList;

    // A record with the defaults above, a new random DataId and ExitTime = `now` (the local
    // time at construction).
    static GameData NewRecord(DateTime now);

    friend bool operator==(const GameData&, const GameData&) = default;
};

}  // namespace game
