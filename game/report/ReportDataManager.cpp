/*
 * Keeps the report queue as one in-memory vector: the constructor fills it from the store, AddData
 * appends to it, TakeDue hands out a copy of the entry to post and reschedules or removes the
 * original, and Affirm deletes by GUID. None of those three writes to the store, so a change lasts
 * only if Save or Stage runs afterwards. The GUID ties a post's outcome back to its entry, because
 * TakeDue changes positions.
 */
#include "game/report/ReportDataManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "engine/codec/Uuid.h"
#include "engine/core/Debugger.h"
#include "engine/store/KeyValueStore.h"
#include "game/report/ReportDataXml.h"
#include "game/shell/SaveDataHelper.h"

namespace game {

namespace {

std::unique_ptr<ReportDataManager>& Slot() {
    static std::unique_ptr<ReportDataManager> instance;
    return instance;
}

}  // namespace

ReportDataManager& ReportDataManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new ReportDataManager());
    return *slot;
}

// Changes not yet staged are lost, and a reference obtained earlier from Instance() dangles after
// this.
void ReportDataManager::Reset() {
    Slot().reset();
}

ReportDataManager::ReportDataManager() {
    try {
        if (auto stored = SaveDataHelper::Get<std::vector<ReportData>>(DataKey))
            ReportDataList = std::move(*stored);
    } catch (const std::exception& e) {
        engine::Debugger::Error("ReportDataList does not read: {0}", e.what());
    }
    // Entries are erased from the front, where the oldest usually are: a stored list of 503 loses
    // its first 3.
    if (ReportDataList.size() > kMaxCount)
        ReportDataList.erase(ReportDataList.begin(),
                             ReportDataList.end() - static_cast<ptrdiff_t>(kMaxCount));
}

bool ReportDataManager::Save() {
    // When encoding fails the flush is skipped, so Save reports false without touching the disk.
    return Stage() && engine::GetKeyValueStore().Flush();
}

bool ReportDataManager::Stage() {
    try {
        // Encode runs before SetString is entered, so if it throws, the previously stored queue
        // stays as it was.
        engine::GetKeyValueStore().SetString(DataKey, SaveDataHelper::Encode(ReportDataList));
        return true;
    } catch (const std::exception& e) {
        engine::Debugger::Error("ReportDataList not saved: {0}", e.what());
        return false;
    }
}

void ReportDataManager::AddData(std::string table, std::string form, int32_t retryMaxCount,
                                std::string key) {
    if (form.empty()) return;
    if (ReportDataList.size() >= kMaxCount) {
        // Leaves room for exactly one more: at 500 entries 1 goes, at 503 it is 4, leaving 499
        // before the append.
        const size_t drop = ReportDataList.size() - kMaxCount + 1;
        engine::Debugger::Warn("ReportDataList is full ({0} reports): the oldest {1} dropped",
                               kMaxCount, drop);
        ReportDataList.erase(ReportDataList.begin(),
                             ReportDataList.begin() + static_cast<ptrdiff_t>(drop));
    }
    ReportData data;
    data.table = std::move(table);
    data.key = std::move(key);
    data.form = std::move(form);
    data.guid = engine::NewUuidV4();
    data.retryCount = 0;
    data.retryMaxCount = retryMaxCount;
    data.PostTime = DateTime{};  // the minimum date-time: due at once
    ReportDataList.push_back(std::move(data));
}

std::optional<ReportData> ReportDataManager::TakeDue(DateTime now) {
    // Takes the first match in list order, not the one with the earliest time. The comparison is
    // strict, so an entry whose time equals `now` waits.
    auto it = std::find_if(ReportDataList.begin(), ReportDataList.end(),
                           [&](const ReportData& d) { return d.PostTime.Ticks < now.Ticks; });
    if (it == ReportDataList.end()) return std::nullopt;
    // 30 s after the first post, 60 s after the second, ...; a stored count far past any
    // retry limit must not overflow the wait.
    const int doublings = std::clamp(it->retryCount, 0, 20);
    // Uses the count before it is raised below; swapping the two lines would make the first wait
    // 60 s. At the cap of 20 the wait is 30 x 1048576 s, about 364 days.
    it->PostTime = now.AddSeconds(kFirstRetrySeconds * std::ldexp(1.0, doublings));
    it->retryCount += 1;
    // Copied now because both branches below invalidate `it`.
    ReportData posted = *it;
    // With a maximum of 3, the third call raises the count from 2 to 3 and removes the entry. A
    // maximum of 0 or less still yields one post, since the test follows the count.
    if (it->retryCount >= it->retryMaxCount) {
        ReportDataList.erase(it);
    } else if (it + 1 != ReportDataList.end()) {
        // Moved out before the erase, which would destroy it; an entry already at the back is left
        // in place.
        ReportData moved = std::move(*it);
        ReportDataList.erase(it);
        ReportDataList.push_back(std::move(moved));
    }
    return posted;
}

// A failed post needs no work here: TakeDue has already set the next time or removed the entry.
void ReportDataManager::Affirm(bool succ, const std::string& guid) {
    if (!succ) return;
    // Searches from the back, where TakeDue puts an entry it has just handed out. After its last
    // post the entry is gone and nothing matches.
    auto it = std::find_if(ReportDataList.rbegin(), ReportDataList.rend(),
                           [&](const ReportData& d) { return d.guid == guid; });
    // A reverse iterator's base() points one element past it, so stepping on once first gives the
    // forward iterator of the match itself.
    if (it != ReportDataList.rend()) ReportDataList.erase(std::next(it).base());
}

}  // namespace game
