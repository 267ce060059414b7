#pragma once
// A copy of the player's record kept in a file of its own beside the store, so that a store
// that loses it (a damaged page, a lock held past the quit) does not lose the player's chips.
// Each write replaces the file whole: a temporary file, synced, renamed over the old one and
// the folder synced, so a kill leaves either the old copy or the new one. Each copy carries the
// number of the save it was made at, and what the game keeps beside the record until it is
// booked into it (a round whose number is drawn), so a launch from the copy books it as a
// launch from the store would; the reader takes it over the store's record when the store has
// none or an older one. Natively the copy is written by a thread of its own (its syncs would
// hold up the frame that saves); everything that looks at the copy waits for it.
//
// The app names the file at start-up (SetFile); until then (tests, tools) there is no copy and
// Write does nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class RecordCopy {
  public:
    static constexpr const char* kFileName = "record.copy";

    struct Copy {
        int64_t save = 0;     // the number of the save it was made at
        std::string text;     // the record as the store holds it
        std::string journal;  // kept beside the record at that save; empty: nothing
    };

    // The file the copy lives in; empty: none.
    static void SetFile(const std::filesystem::path& file);
    static const std::filesystem::path& File();

    // Replaces the copy: natively queued for the thread (true), else written at once (false
    // when it did not reach the disk). False when there is no file. A failed write is logged.
    static bool Write(std::string_view text, int64_t save, std::string_view journal = {});
    // The copy, or nullopt when there is none or it is damaged (logged).
    static std::optional<Copy> Read();
    // The last Write reached the disk (false before any), once it is done.
    static bool LastWriteKept();
};

}  // namespace engine
