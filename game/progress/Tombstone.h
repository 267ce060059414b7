#pragma once
// The progress ledger: the one way chips and experience change (AddResource at once, or a
// pending pot with AddTempResource then ClearAndSave), the progression formulas, the favo
// draw, the per-room number histories and the achievement counters. Created on first use;
// Init builds it from GameDataManager::GameData once per launch; ClearAllAndSave (called by
// GameDataManager::SaveData) credits every pot and writes the histories and favo counts back.
// Reads the configuration from XmlConfigManager at each call. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/progress/CoinReporter.h"
#include "game/rules/AchievementStatus.h"
#include "game/rules/Wheel.h"
#include "game/shell/DateTime.h"

namespace game {

struct GameData;
struct XmlConfig;
class Wheel;

class Tombstone {
  public:
    static Tombstone& Instance();

    // Resource kinds; every other value is ignored.
    static constexpr int32_t kChips = 0;
    static constexpr int32_t kExp = 1;
    // HistorySpinList keeps this many numbers per room.
    static constexpr size_t kSpinHistoryLength = 200;
    static constexpr int32_t kFavoGroupCount = 20;

    int32_t PlayModeId = 0;  // current room; keys the histories
    // The current table's wheel (set with PlayModeId when a room is entered): each wheel
    // keeps its own histories.
    WheelKind TableWheel = WheelKind::American;
    using Histories = std::map<int32_t, std::vector<int32_t>>;  // room -> numbers, oldest first
    Histories HistoryList;                     // American tables: the recent numbers
    Histories HistorySpinList;                 // American tables: the last 200
    Histories EuropeanHistoryList;             // single-zero tables: the recent numbers
    Histories EuropeanHistorySpinList;         // single-zero tables: the last 200
    std::vector<int32_t> FavoItemList;         // owned count per favo item
    std::map<int32_t, int32_t> FavoGroupList;  // distinct items owned per group
    bool CheckFavoGroupFinish = false;
    int32_t FavoGroupFinishIndex = -1;  // group just completed by GotFavoItem; -1 none
    int32_t AchieveFinishIndex = -1;    // achievement that just reached a step; -1 none
    int32_t TutorialIndex = 0;

    // Pending pots by reason key, in the order the keys were first used. 64-bit so a round's
    // winnings cannot wrap.
    using Pots = std::vector<std::pair<std::string, int64_t>>;
    Pots AddCoin;
    Pots AddExp;

    // The user id of reports: QuorId once logged in to the user center, else the record's id.
    std::string DataId() const;

    // Builds the in-memory state from the record and applies the new-day rule. Once per launch.
    void Init();

    // Credits (positive) or debits (negative) chips (kind 0) or experience (kind 1) at once.
    // Zero amounts do nothing; every chip change reaches the coin reporter. `delay` is unused.
    void AddResource(int32_t amount, int32_t kind, std::string_view reason, int32_t delay = 0);
    void AddTempResource(std::string_view key, int64_t value, int32_t kind);
    // Moves the pot `key` into the balance with `key` as the reason; the pot stays at 0.
    void ClearAndSave(std::string_view key, int32_t kind);
    // Moves every pot, then writes histories and favo counts into the record.
    void ClearAllAndSave();
    // The chips waiting in pot `key` (0 when there is none).
    int64_t PendingCoin(std::string_view key) const;

    // Experience needed to pass `level`.
    int32_t GetLevelExp(int32_t level) const;
    static int32_t CalcExp(int32_t betCount);
    static int32_t CalcEnergy(int64_t betCount);
    // Chips paid on reaching `level`; 0 for none.
    int32_t GetLevelReward(int32_t level) const;
    // The next level above `level` that pays, and its chips.
    int32_t GetNextLevelReward(int32_t level, int32_t& rewardChip) const;

    Histories& RecentOf(WheelKind wheel);
    Histories& SpinsOf(WheelKind wheel);
    // The current table's lists (TableWheel, PlayModeId).
    std::vector<int32_t>& TableHistory();
    std::vector<int32_t>& TableSpins();
    // A single-zero table opening for the first time gets a spin history of 200 numbers drawn
    // on its wheel (Init makes the American rooms' ones). Nothing for an American table.
    void OpenSingleZeroTable();
    // Appends a winning number to the current table's histories.
    void RefreshPlayModelHistory(int32_t spinNum);

    // A favo item position drawn by the items' Prop weights.
    int32_t FavoItemRandom() const;
    // Adds `amount` of item `index`; true when that completes a group not yet rewarded.
    bool GotFavoItem(int32_t index, int32_t amount);
    // Recounts `group` into FavoGroupList; true when every configured item of it is owned.
    bool CheckGroupFinish(int32_t group);
    // A group complete but never announced (its reward not handed out, e.g. the app quit
    // between the pick and the table's announcement) is queued for the table: the lowest such
    // group becomes FavoGroupFinishIndex and CheckFavoGroupFinish is set. True when one was.
    // Init calls it, and the group-complete panel again when it closes.
    bool QueueUnannouncedGroup();

    // Counts one winning bet toward the bet-kind achievements.
    void SpinResultModifyAchieve(std::string_view userAction);
    void AchieveAddFactor(AchievementStatus index, float value);
    void AchieveAddFactor(int32_t index, float value);
    void AchieveModify(AchievementStatus index, float value);
    void AchieveModify(int32_t index, float value);

    // The reporting service's hook for chip changes; null (the default) reports nothing.
    void SetCoinReporter(CoinReporter* reporter) { coinReporter_ = reporter; }
    // Where "now" comes from: the game clock (StartupHooks::Now, which TimeManager installs at
    // start-up); until then, and in tools, the device's local time. Tests set their own here.
    void SetNowSource(std::function<DateTime()> now) { now_ = std::move(now); }
    DateTime Now() const;

    // Drops all in-memory state (a test starting over, or a fresh launch).
    void Reset();

  private:
    static std::vector<int32_t> NewSpinHistory(const Wheel& wheel);
    void ApplyChips(int64_t amount, std::string_view reason);
    void ApplyExp(int64_t amount);
    void CheckAchieve(int32_t index);
    // The achievement counter held in double precision; follows the record when someone else
    // wrote the stored float.
    double& Counter(int32_t index);

    CoinReporter* coinReporter_ = nullptr;
    std::function<DateTime()> now_;
    std::vector<double> counters_;
    std::set<int32_t> goalWarned_;
    bool initialised_ = false;
};

}  // namespace game
