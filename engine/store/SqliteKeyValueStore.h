#pragma once
// The key/value store in one SQLite file (table kv: key, value; WAL journal, synchronous=FULL,
// bound parameters only). All values are held in memory; pending changes are written by Flush
// in one IMMEDIATE transaction.
//
// Opening never fails outright: a file that is locked by another process, read-only or on a
// full disk gives a logged error and a memory-only store (GetState() says why), and each Flush
// tries the file again: once it can be written, everything the session holds is saved. (A
// session that could not even read the file never writes over it.) The write-ahead log is
// folded into the file after each flush, so it never holds more than one save; a flush that
// finds the disk full folds it and tries once more.
//
// A damaged file (and its WAL) is renamed aside as "<name>.damaged-<UTC time>" and never
// written to; every value that still reads from it is saved into a fresh file in its place,
// with an error line naming the values lost.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteKeyValueStore final : public KeyValueStore {
  public:
    enum class State { Persistent, MemoryOnly, Locked, ReadOnly, Full, Damaged, Failed };

    // How long an open or a flush waits for another process's write lock before giving up.
    static constexpr int kBusyTimeoutMs = 250;

    // The store file inside the data folder.
    static constexpr const char* kFileName = "store.sqlite3";
    // How the write-ahead log is kept small (the benchmarks' bare baseline uses the same).
    static constexpr const char* kWalCheckpointPragma = "PRAGMA wal_autocheckpoint=16";
    static constexpr const char* kWalSizePragma = "PRAGMA journal_size_limit=65536";

    // Opens (creating if needed) the store file `file`.
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::filesystem::path& file);
    // Creates `folder` if needed and opens `folder`/kFileName in it.
    static std::unique_ptr<SqliteKeyValueStore> OpenInFolder(const std::filesystem::path& folder);
    // A store with no file at all (State MemoryOnly).
    static std::unique_ptr<SqliteKeyValueStore> MemoryOnly();

    // Flushes pending changes (quitting must not lose them) and closes the file.
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool HasKey(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    using KeyValueStore::GetString;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Flush() override;
    bool FlushWaiting(int waitMs) override;
    bool IsPersistent() const override { return state_ == State::Persistent; }

    State GetState() const { return state_; }
    // Every key the store holds (another store taking over this one's values).
    std::vector<std::string> Keys() const;
    // Where a damaged file was moved to (empty unless one was found and the move worked).
    const std::filesystem::path& DamagedFileMovedTo() const { return damagedMovedTo_; }

  private:
    SqliteKeyValueStore() = default;
    void OpenFile(const std::filesystem::path& file);
    // Opens file_ and readies it for writing; an SQLite result code, `why` on failure.
    int Connect(std::string& why);
    void FallBack(State state, const std::string& why);
    void Salvage(const std::string& why);
    bool MoveAside(std::string& error);
    bool CanReopen() const;
    bool Reopen();
    void MarkAllPending();
    int WritePending();
    bool LoadAll();
    // LoadAll through a connection of its own that needs no shared-memory file.
    bool LoadAlone();
    void Close();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    std::filesystem::path file_;  // empty for a store with no file
    // True when values_ started from the file's content (or no file existed), so writing
    // them back can lose nothing the file held.
    bool sessionFromFile_ = false;
    State state_ = State::MemoryOnly;
    std::string fallbackReason_ = "no store file was opened";
    std::filesystem::path damagedMovedTo_;
    std::map<std::string, std::string, std::less<>> values_;
    // Keys changed since the last successful flush; a key no longer in values_ was deleted.
    std::set<std::string, std::less<>> pending_;
    bool pendingClear_ = false;
    int busyTimeoutMs_ = kBusyTimeoutMs;
};

}  // namespace engine
