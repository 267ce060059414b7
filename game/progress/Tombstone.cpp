/*
 * Keeps the player's chips, experience, wheel histories, favo items and achievement progress in
 * step with the loaded record. Init reads and repairs the record's lists, and must run after both
 * record and configuration are there. Gains are applied at once or wait in named pots until
 * ClearAndSave or ClearAllAndSave credits them. Histories and favo counts live in memory and
 * return to the record in ClearAllAndSave, which SaveService calls before each write, while
 * achievement progress is written to the record with every change. Nothing here writes storage
 * itself.
 */
#include "game/progress/Tombstone.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debugger.h"
#include "engine/core/Random.h"
#include "game/rules/BetKind.h"
#include "game/rules/LedgerFormulas.h"
#include "game/rules/Saturate.h"
#include "game/rules/Wheel.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/StartupHooks.h"
#include "game/shell/TimeSync.h"
#include "game/shell/XmlConfigManager.h"

namespace game {
namespace {

constexpr int32_t kMaxSteps = 3;
constexpr int32_t kLoveRoulette = static_cast<int32_t>(AchievementStatus::LoveRoulette);

// Throws instead of returning null, so callers use the reference unchecked but must not run before
// a record is loaded.
GameData& Record() {
    if (!GameDataManager::GameData) throw std::logic_error("Tombstone: no player record yet");
    return *GameDataManager::GameData;
}

const XmlConfig& Config() {
    const auto& config = XmlConfigManager::Instance()->XmlConfig;
    if (!config) throw std::logic_error("Tombstone: no configuration yet");
    return *config;
}

// The result points into the list itself, so the caller changes the pot in place; null means that
// no pot has this key.
int64_t* FindPot(Tombstone::Pots& pots, std::string_view key) {
    for (auto& [name, value] : pots)
        if (name == key) return &value;
    return nullptr;
}

// Null for a kind that is neither chips nor experience; the callers then do nothing.
Tombstone::Pots* PotsOf(Tombstone& ledger, int32_t kind) {
    if (kind == Tombstone::kChips) return &ledger.AddCoin;
    if (kind == Tombstone::kExp) return &ledger.AddExp;
    return nullptr;
}

// A text that gives no history is left out, and when two texts name the same room the later one
// wins. Warnings are gathered over the whole list and logged at the end.
void ReadHistories(const std::vector<std::string>& texts, const Wheel& wheel,
                   Tombstone::Histories& into) {
    std::vector<std::string> warnings;
    for (const std::string& text : texts) {
        std::optional<RoomHistory> history = ParseHistoryText(text, wheel, warnings);
        if (history) into[history->Room] = std::move(history->Numbers);
    }
    for (const std::string& warning : warnings)
        engine::Debugger::Warn("### " + warning);
}

// Replaces the record's texts completely. Rooms with no numbers are left out; Init gives
// configured American rooms their entry again at the next load.
void WriteHistories(const Tombstone::Histories& from, std::vector<std::string>& texts) {
    texts.clear();
    for (const auto& [room, numbers] : from)
        if (!numbers.empty()) texts.push_back(HistoryText({room, numbers}));
}

// The record calls the ledger through these at each load (SaveService calls it directly).
const bool ledgerInstalled =
    (StartupHooks::ledger = {
         [] { Tombstone::Instance().Init(); },
         [](float seconds) {
             // Play time is counted in seconds here; CheckAchieve converts this achievement's
             // goals to match.
             Tombstone::Instance().AchieveAddFactor(AchievementStatus::LoveRoulette, seconds);
         },
         [] { return Tombstone::Instance().DataId(); },
     },
     true);

}  // namespace

Tombstone& Tombstone::Instance() {
    static Tombstone ledger;
    return ledger;
}

// Returns the ledger to its state before Init but keeps the reporter and the clock, which are
// taken out first because the assignment overwrites them. Init has to run again before histories
// and favo counts are written back.
void Tombstone::Reset() {
    CoinReporter* reporter = coinReporter_;
    std::function<DateTime()> now = std::move(now_);
    *this = Tombstone();
    coinReporter_ = reporter;
    now_ = std::move(now);
}

// The ledger's own clock comes first, then the start-up hook, and the device's time only when
// neither is set.
DateTime Tombstone::Now() const {
    if (now_) return now_();
    if (StartupHooks::Now) return StartupHooks::Now();
    return TimeSync::DeviceLocalNow();
}

std::string Tombstone::DataId() const {
    const GameData& record = Record();
    if (record.QuorLogin) return record.QuorId.value_or(std::string());
    return record.DataId;
}

// The order matters: favo counts are read before the groups are checked, and achievement progress
// is repaired before the new-day rule adds to it. All lists are cleared first, so a second load
// does not mix two records.
void Tombstone::Init() {
    GameData& record = Record();
    const XmlConfig& config = Config();

    const Wheel& american = Wheel::American();
    const Wheel& european = Wheel::European();
    HistoryList.clear();
    HistorySpinList.clear();
    EuropeanHistoryList.clear();
    EuropeanHistorySpinList.clear();
    ReadHistories(record.HistroyList, american, HistoryList);
    ReadHistories(record.HistorySpinList, american, HistorySpinList);
    ReadHistories(record.EuropeanHistoryList, european, EuropeanHistoryList);
    ReadHistories(record.EuropeanHistorySpinList, european, EuropeanHistorySpinList);
    // The American tables' histories are made for every room now; a single-zero table's when
    // it first opens (OpenSingleZeroTable), so a player who never plays one keeps the record
    // he had.
    for (const PlayMode& room : config.PlayModeList) {
        // Adds an empty history only where none was read. The spins below are tested first
        // instead, so that random numbers are not drawn for a room that has its own.
        HistoryList.try_emplace(room.Id);
        if (HistorySpinList.count(room.Id) == 0)
            HistorySpinList[room.Id] = NewSpinHistory(american);
    }

    FavoItemList.clear();
    if (record.FavoItemList && !record.FavoItemList->empty()) {
        std::vector<std::string> warnings;
        FavoItemList = ParseCounts(*record.FavoItemList, warnings);
        for (const std::string& warning : warnings)
            engine::Debugger::Warn("### " + warning);
    }
    // Only pads with zeros: a record holding more counts than the configuration has items keeps
    // the surplus.
    if (FavoItemList.size() < config.FavoItemList.size())
        FavoItemList.resize(config.FavoItemList.size(), 0);

    FavoGroupList.clear();
    // Called for the count it stores in FavoGroupList; the answer is not needed here.
    for (int32_t group = 0; group < kFavoGroupCount; ++group)
        CheckGroupFinish(group);
    QueueUnannouncedGroup();

    // Progress read from an older or damaged record is brought inside what the achievement
    // screens can show: 0 <= RewardStep <= FinishStep <= 3 and a finite, non-negative count.
    counters_.clear();
    for (size_t i = 0; i < record.AchieveCompleteInfoList.size(); ++i) {
        AchieveCompleteInfo& info = record.AchieveCompleteInfoList[i];
        const AchieveCompleteInfo before = info;
        // FinishStep is clamped first because it is the upper bound for RewardStep. A stored pair
        // of 5 finished and 4 rewarded becomes 3 and 3; 1 finished and 2 rewarded becomes 1 and 1.
        info.FinishStep = std::clamp(info.FinishStep, 0, kMaxSteps);
        info.RewardStep = std::clamp(info.RewardStep, 0, info.FinishStep);
        if (!std::isfinite(info.FinishCount) || info.FinishCount < 0) info.FinishCount = 0;
        if (!(before == info))
            engine::Debugger::Warn("### achievement {0} progress out of range; corrected", i);
        counters_.push_back(info.FinishCount);
    }

    // New-day rule: a launch on a later calendar date than the last launch.
    const DateTime now = Now();
    // Compares calendar dates, not elapsed time: launches at 23:50 and 00:10 count as two days,
    // and a week's absence still adds a single day. EnterTime is replaced only after this test,
    // which needs the old value.
    if (now.Date().Ticks - record.EnterTime.Date().Ticks >= DateTime::kTicksPerDay) {
        record.DayVideoCount = 0;
        AchieveAddFactor(AchievementStatus::AMonthStreak, 1.0f);
        record.LoginDayCount = SaturateInt32(int64_t{record.LoginDayCount} + 1);
    }
    record.EnterTime = now;
    initialised_ = true;
}

// The one place where the ledger changes PlayerChip. The sum stops at the limits of 64 bits
// instead of wrapping, and a zero amount returns before the record is needed or a report is made.
void Tombstone::ApplyChips(int64_t amount, std::string_view reason) {
    if (amount == 0) return;
    GameData& record = Record();
    record.PlayerChip = SaturatingAdd(record.PlayerChip, amount);
    if (!coinReporter_) return;
    // The sign picks the side: -500 is reported as Loss 500 with Gain left at 0.
    CoinChange change;
    change.Reason = std::string(reason);
    (amount > 0 ? change.Gain : change.Loss) = amount > 0 ? amount : -amount;
    change.Balance = record.PlayerChip;
    // Reporting never undoes or blocks a change of the balance.
    try {
        coinReporter_->CoinItem(change);
    } catch (const std::exception& e) {
        engine::Debugger::Warn("coin report failed: {0}", e.what());
    }
}

// Summed in 64 bits, then limited to the 32 bits the record holds, so a large gain stops at
// 2147483647 instead of turning negative.
void Tombstone::ApplyExp(int64_t amount) {
    GameData& record = Record();
    record.PlayerExp = SaturateInt32(SaturatingAdd(record.PlayerExp, amount));
}

// Changes the balance at once, without a pot. The last parameter is ignored, and a kind other than
// chips or experience changes nothing.
void Tombstone::AddResource(int32_t amount, int32_t kind, std::string_view reason, int32_t) {
    if (amount == 0) return;
    if (kind == kChips) ApplyChips(amount, reason);
    if (kind == kExp) ApplyExp(amount);
}

// Collects a gain that is not in the balance yet. Values under one key add up: 100 and then 50
// leave a pot of 150. Any save credits the pot too, because SaveData calls ClearAllAndSave.
void Tombstone::AddTempResource(std::string_view key, int64_t value, int32_t kind) {
    Pots* pots = PotsOf(*this, kind);
    if (!pots) return;
    if (int64_t* pot = FindPot(*pots, key))
        *pot = SaturatingAdd(*pot, value);
    else
        pots->emplace_back(std::string(key), value);
}

// Credits one pot to the record in memory, with the key as the reason for the coin report. The pot
// is set to zero before the credit and stays in the list, so a second call finds 0 and adds
// nothing.
void Tombstone::ClearAndSave(std::string_view key, int32_t kind) {
    Pots* pots = PotsOf(*this, kind);
    if (!pots) return;
    int64_t* pot = FindPot(*pots, key);
    if (!pot) return;
    const int64_t value = std::exchange(*pot, 0);
    if (kind == kChips) ApplyChips(value, key);
    if (kind == kExp) ApplyExp(value);
}

// Looks at chip pots only; 0 stands both for an unknown key and for a pot already credited.
int64_t Tombstone::PendingCoin(std::string_view key) const {
    for (const auto& [name, value] : AddCoin)
        if (name == key) return value;
    return 0;
}

// Each list is emptied before its pots are credited, so code reached through the coin reporter
// finds no pot that could be paid again.
void Tombstone::ClearAllAndSave() {
    Pots coins = std::exchange(AddCoin, {});
    for (const auto& [key, value] : coins)
        ApplyChips(value, key);
    Pots exps = std::exchange(AddExp, {});
    for (const auto& [key, value] : exps)
        ApplyExp(value);

    // Before Init there is nothing in memory that is newer than the record.
    if (!initialised_) return;
    GameData& record = Record();
    WriteHistories(HistoryList, record.HistroyList);
    WriteHistories(HistorySpinList, record.HistorySpinList);
    WriteHistories(EuropeanHistoryList, record.EuropeanHistoryList);
    WriteHistories(EuropeanHistorySpinList, record.EuropeanHistorySpinList);
    record.FavoItemList = JoinCounts(FavoItemList);
}

// Below Formula the level is used as a position in the list, held within its ends; from Formula
// on, the need grows evenly from the last item. With Formula 10, Interval 200 and a last Exp of
// 5000, level 10 needs 5000 and level 13 needs 5000 + 200 * 3 = 5600.
int32_t Tombstone::GetLevelExp(int32_t level) const {
    const auto& table = Config().LevelExp;
    if (!table || table->LevelItemList.empty()) return 0;
    const auto& items = table->LevelItemList;
    if (level < table->Formula) {
        const auto position =
            static_cast<size_t>(std::clamp<int64_t>(level, 0, int64_t(items.size()) - 1));
        return items[position].Exp;
    }
    return SaturateInt32(int64_t{items.back().Exp} +
                         int64_t{table->Interval} * (int64_t{level} - table->Formula));
}

int32_t Tombstone::CalcExp(int32_t betCount) {
    return game::CalcExp(betCount);
}

int32_t Tombstone::CalcEnergy(int64_t betCount) {
    return game::CalcEnergy(betCount);
}

// Up to and including Formula only the listed levels pay; above it every Interval-th level does.
// With Formula 50 and Interval 5, levels 55 and 60 pay RewardChip and level 57 pays 0.
int32_t Tombstone::GetLevelReward(int32_t level) const {
    const auto& table = Config().LevelReward;
    if (!table) return 0;
    if (level > table->Formula) {
        if (table->Interval <= 0) return 0;
        return (int64_t{level} - table->Formula) % table->Interval == 0 ? table->RewardChip : 0;
    }
    for (const LevelRewardItem& item : table->LevelRewardItemList)
        if (item.Level == level) return item.RewardChip;
    return 0;
}

// Finds the next paying level strictly above the given one. With Formula 50 and Interval 5, level
// 52 gives 52 + 5 - 2 = 55, and level 55 gives 60. At or below Formula the first listed level
// above wins, which is the nearest only if the list ascends; when none is left the answer is 55.
int32_t Tombstone::GetNextLevelReward(int32_t level, int32_t& rewardChip) const {
    rewardChip = 0;
    const auto& table = Config().LevelReward;
    if (!table) return level + 1;
    // At least 1, so the remainder below never divides by zero.
    const int64_t interval = std::max(table->Interval, 1);
    rewardChip = table->RewardChip;
    if (level > table->Formula)
        return SaturateInt32(int64_t{level} + interval -
                             (int64_t{level} - table->Formula) % interval);
    for (const LevelRewardItem& item : table->LevelRewardItemList)
        if (item.Level > level) {
            rewardChip = item.RewardChip;
            return item.Level;
        }
    return SaturateInt32(int64_t{table->Formula} + interval);
}

Tombstone::Histories& Tombstone::RecentOf(WheelKind wheel) {
    return wheel == WheelKind::European ? EuropeanHistoryList : HistoryList;
}

Tombstone::Histories& Tombstone::SpinsOf(WheelKind wheel) {
    return wheel == WheelKind::European ? EuropeanHistorySpinList : HistorySpinList;
}

// Indexing creates an empty list for a room that has none, so the returned reference can always be
// written to.
std::vector<int32_t>& Tombstone::TableHistory() {
    return RecentOf(TableWheel)[PlayModeId];
}

std::vector<int32_t>& Tombstone::TableSpins() {
    return SpinsOf(TableWheel)[PlayModeId];
}

// TableWheel and PlayModeId must already name the table being opened. Reopening a table keeps its
// spins, since they are made only when the room has no entry.
void Tombstone::OpenSingleZeroTable() {
    if (TableWheel != WheelKind::European) return;
    Histories& all = SpinsOf(TableWheel);
    if (all.count(PlayModeId) == 0) all.emplace(PlayModeId, NewSpinHistory(Wheel::Of(TableWheel)));
}

std::vector<int32_t> Tombstone::NewSpinHistory(const Wheel& wheel) {
    // A new room starts with a plausible hot-number history.
    engine::Random& random = engine::GetRandom();
    std::vector<int32_t> spins;
    for (size_t i = 0; i < kSpinHistoryLength; ++i)
        spins.push_back(wheel.DrawPocket(random));
    return spins;
}

// Records one result in both of the current table's lists, oldest number first and newest last.
void Tombstone::RefreshPlayModelHistory(int32_t spinNum) {
    std::vector<int32_t>& recent = TableHistory();
    if (!recent.empty()) recent.erase(recent.begin());
    recent.push_back(spinNum);
    std::vector<int32_t>& spins = TableSpins();
    // Leaves one place free for the new number. A full list loses just its oldest, and an overlong
    // one read from a record is cut to length in the same step.
    if (spins.size() >= kSpinHistoryLength)
        spins.erase(spins.begin(), spins.end() - (kSpinHistoryLength - 1));
    spins.push_back(spinNum);
}

// Draws an item's index with a chance in proportion to its Prop. With weights 5, 3 and 2, r lies
// in 0 to 9; r = 6 becomes 1 after the first item and -2 after the second, so index 1 is drawn. An
// empty list or weights that are all zero give index 0.
int32_t Tombstone::FavoItemRandom() const {
    const auto& items = Config().FavoItemList;
    int64_t total = 0;
    for (const FavoInfo& item : items)
        total += item.Prop;
    int64_t r = total > 0 ? engine::GetRandom().RangeInclusive(0, total - 1) : 0;
    for (size_t i = 0; i < items.size(); ++i) {
        r -= items[i].Prop;
        if (r < 0) return static_cast<int32_t>(i);
    }
    return 0;
}

// Adds to an item's count and answers whether its group is complete but not yet marked in
// GroupFinishList. Until that mark is set, further items of a complete group answer true again.
bool Tombstone::GotFavoItem(int32_t index, int32_t amount) {
    const auto& items = Config().FavoItemList;
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return false;
    GameData& record = Record();
    // A configuration that arrived during the run may list more items than the ledger and the
    // record were sized for: they grow, so the item drawn from it is kept.
    if (FavoItemList.size() < items.size()) FavoItemList.resize(items.size(), 0);
    if (record.FavoFinishList.size() < items.size())
        record.FavoFinishList.resize(items.size(), DateTime::Default1980());
    const auto position = static_cast<size_t>(index);
    // Tested before the amount is added, so the time kept is that of the first copy and later
    // copies leave it alone.
    if (FavoItemList[position] <= 0 && position < record.FavoFinishList.size())
        record.FavoFinishList[position] = Now();
    FavoItemList[position] = SaturateInt32(int64_t{FavoItemList[position]} + amount);
    const int32_t group = items[position].Group;
    const bool finished = CheckGroupFinish(group);
    const bool rewarded = group >= 0 &&
                          static_cast<size_t>(group) < record.GroupFinishList.size() &&
                          record.GroupFinishList[static_cast<size_t>(group)];
    if (rewarded || !finished) return false;
    FavoGroupFinishIndex = group;
    return true;
}

// Counts the group's items and those the player holds, and stores the second number in
// FavoGroupList as a side effect. Holding 3 of 4 stores 3 and answers false. A group without items
// answers true, 0 of 0, so callers that care must test for that.
bool Tombstone::CheckGroupFinish(int32_t group) {
    if (group < 0 || group >= kFavoGroupCount) return false;
    const auto& items = Config().FavoItemList;
    int32_t n = 0, c = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].Group != group) continue;
        ++n;
        if (i < FavoItemList.size() && FavoItemList[i] > 0) ++c;
    }
    FavoGroupList[group] = c;
    return c >= n;
}

// Stops at the lowest-numbered complete group that the record has not marked, so one group is
// queued per call.
bool Tombstone::QueueUnannouncedGroup() {
    const GameData& record = Record();
    const auto& items = Config().FavoItemList;
    for (int32_t group = 0; group < kFavoGroupCount; ++group) {
        const auto g = static_cast<size_t>(group);
        if (g < record.GroupFinishList.size() && record.GroupFinishList[g]) continue;
        bool any = false;
        for (const FavoInfo& item : items)
            any = any || item.Group == group;
        // A group without items is not a collection the player finished.
        if (!any || !CheckGroupFinish(group)) continue;
        FavoGroupFinishIndex = group;
        CheckFavoGroupFinish = true;
        return true;
    }
    return false;
}

// One win can count towards several achievements, each by one.
void Tombstone::SpinResultModifyAchieve(std::string_view userAction) {
    for (AchievementStatus counted : AchievementsOfWin(userAction))
        AchieveAddFactor(counted, 1.0f);
}

// Keeps a double beside the record's float, because small steps vanish in a large float: near
// 524288 seconds neighbouring floats are 0.0625 apart, so adding a frame of 0.016 would change
// nothing. The caller must have checked the index against the record.
double& Tombstone::Counter(int32_t index) {
    GameData& record = Record();
    const auto position = static_cast<size_t>(index);
    if (counters_.size() < record.AchieveCompleteInfoList.size())
        counters_.resize(record.AchieveCompleteInfoList.size(), 0.0);
    double& counter = counters_[position];
    const float stored = record.AchieveCompleteInfoList[position].FinishCount;
    // A difference means the record was changed elsewhere, and the record wins. Whoever changes
    // the counter must therefore store its float in FinishCount before the next call, or the
    // change is dropped.
    if (static_cast<float>(counter) != stored) counter = stored;
    return counter;
}

void Tombstone::AchieveAddFactor(AchievementStatus index, float value) {
    AchieveAddFactor(static_cast<int32_t>(index), value);
}

void Tombstone::AchieveAddFactor(int32_t index, float value) {
    GameData& record = Record();
    if (index < 0 || static_cast<size_t>(index) >= record.AchieveCompleteInfoList.size()) return;
    // An infinite or NaN value would stay in the counter for good, as no later addition could
    // bring it back to a number.
    if (!std::isfinite(value)) return;
    double& counter = Counter(index);
    counter += value;
    record.AchieveCompleteInfoList[static_cast<size_t>(index)].FinishCount =
        static_cast<float>(counter);
    CheckAchieve(index);
}

void Tombstone::AchieveModify(AchievementStatus index, float value) {
    AchieveModify(static_cast<int32_t>(index), value);
}

// Sets the count instead of adding to it. A lower value does not take back steps already finished,
// since CheckAchieve only raises FinishStep.
void Tombstone::AchieveModify(int32_t index, float value) {
    GameData& record = Record();
    if (index < 0 || static_cast<size_t>(index) >= record.AchieveCompleteInfoList.size()) return;
    if (!std::isfinite(value)) return;
    Counter(index) = value;
    record.AchieveCompleteInfoList[static_cast<size_t>(index)].FinishCount = value;
    CheckAchieve(index);
}

// Loops because one change can pass several goals. With goals 10, 50 and 100 and a counter of 60,
// FinishStep goes from 0 to 2 and stops there; reaching a goal exactly is enough.
// AchieveFinishIndex keeps only the achievement that advanced last.
void Tombstone::CheckAchieve(int32_t index) {
    const auto& infos = Config().AchievementInfoList;
    // The record may hold progress for more achievements than the configuration describes; those
    // are counted but have no goals to reach.
    if (static_cast<size_t>(index) >= infos.size()) return;
    const std::vector<float>& goals = infos[static_cast<size_t>(index)].GoalList();
    AchieveCompleteInfo& info = Record().AchieveCompleteInfoList[static_cast<size_t>(index)];
    const double counter = Counter(index);
    while (info.FinishStep < kMaxSteps) {
        if (static_cast<size_t>(info.FinishStep) >= goals.size()) {
            // Counted every frame for play time: say it once per run, not per frame.
            if (goalWarned_.insert(index).second)
                engine::Debugger::Warn("achievement {0} has {1} goals, not 3", index, goals.size());
            return;
        }
        double goal = goals[static_cast<size_t>(info.FinishStep)];
        if (index == kLoveRoulette) goal *= 3600.0;  // goals in hours, the counter in seconds
        if (counter < goal) return;
        ++info.FinishStep;
        AchieveFinishIndex = index;
    }
}

}  // namespace game
