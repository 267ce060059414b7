#pragma once
// The queue of reports for the tracing service (ReportDataList), created on first use from the
// key/value store's "ReportDataList" (the record's encoding; an unreadable value is logged and
// the queue starts empty). Save() writes it back; the record's saves put it in the store with
// the record (Stage), so entries added or removed after the last save are not kept across a
// restart.
//
// Each entry is posted at most retryMaxCount times: TakeDue picks the first due entry, moves
// its next post time on by 30 s x 2^(posts so far), counts the post, and removes the entry once
// it has had its last post (whatever that post's outcome) or else moves it to the back.
// Affirm(true, guid) removes an entry the server has confirmed. The queue holds at most
// kMaxCount entries; adding past that drops the oldest, with a log line.
// Plain code beside the store: the time is passed in. Main thread only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/report/ReportData.h"
#include "game/shell/DateTime.h"

namespace game {

class ReportDataManager {
  public:
    static constexpr const char* DataKey = "ReportDataList";
    // About two days of a busy first-days player offline; older entries matter least.
    static constexpr size_t kMaxCount = 500;
    static constexpr double kFirstRetrySeconds = 30;

    static ReportDataManager& Instance();
    // Forgets the instance; the next use loads the stored queue again (a relaunch in tests).
    static void Reset();

    std::vector<ReportData> ReportDataList;

    // Writes the queue under DataKey and flushes; true when it reached the disk. Never throws.
    bool Save();
    // Puts the queue under DataKey without flushing (the record's flush writes it); false,
    // logged, when it cannot be encoded. Never throws.
    bool Stage();

    // Appends an entry due at once with a new GUID; an empty `form` is ignored.
    void AddData(std::string table, std::string form, int32_t retryMaxCount, std::string key = "");

    // The entry to post now, as it stands after this post is counted; nullopt when the queue
    // is empty or nothing is due before `now`.
    std::optional<ReportData> TakeDue(DateTime now);

    // A post of entry `guid` ended; on success the entry (if still queued) is removed.
    void Affirm(bool succ, const std::string& guid);

  private:
    ReportDataManager();
};

}  // namespace game
