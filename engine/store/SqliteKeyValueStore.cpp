#include "engine/store/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <system_error>
#include <vector>

#include "engine/core/Debugger.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

SqliteKeyValueStore::State StateFor(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SqliteKeyValueStore::State::Locked;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return SqliteKeyValueStore::State::ReadOnly;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return SqliteKeyValueStore::State::Damaged;
        case SQLITE_FULL:
            return SqliteKeyValueStore::State::Full;
        default:
            return SqliteKeyValueStore::State::Failed;
    }
}

const char* StateName(SqliteKeyValueStore::State state) {
    using S = SqliteKeyValueStore::State;
    switch (state) {
        case S::Persistent:
            return "persistent";
        case S::MemoryOnly:
            return "memory-only";
        case S::Locked:
            return "locked by another process";
        case S::ReadOnly:
            return "read-only";
        case S::Damaged:
            return "damaged";
        case S::Full:
            return "on a full disk";
        case S::Failed:
            return "unusable";
    }
    return "unusable";
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Runs a statement that returns at most one text value (the PRAGMAs); the value or an error.
int ExecText(sqlite3* db, const char* sql, std::string* result = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW && result) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        *result = text ? reinterpret_cast<const char*>(text) : "";
    }
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Column(sqlite3_stmt* stmt, int col) {
    const void* p = sqlite3_column_blob(stmt, col);
    int n = sqlite3_column_bytes(stmt, col);
    return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}

// Reads rows of `sql` (key first, then the value when selected) until the first that fails.
void ScanUntilDamage(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        row(stmt);
    sqlite3_finalize(stmt);
}

// Every value of a damaged file that still reads. A scan stops at the first bad page, so
// each runs both ways; a seek may stumble on a damaged neighbour while it searches, so only
// keys the scans found but could not read are then looked up one by one. `lost` gets the
// keys seen whose values do not read (keys on a damaged page are not even seen).
std::map<std::string, std::string, std::less<>> SalvageValues(sqlite3* db,
                                                              std::vector<std::string>& lost) {
    std::map<std::string, std::string, std::less<>> values;
    for (const char* sql : {"SELECT key, value FROM kv ORDER BY key ASC",
                            "SELECT key, value FROM kv ORDER BY key DESC"})
        ScanUntilDamage(db, sql,
                        [&](sqlite3_stmt* stmt) { values[Column(stmt, 0)] = Column(stmt, 1); });
    std::set<std::string, std::less<>> unread;
    // Only the key column: a damaged value (its overflow pages) never hides its key.
    for (const char* sql :
         {"SELECT key FROM kv ORDER BY key ASC", "SELECT key FROM kv ORDER BY key DESC"})
        ScanUntilDamage(db, sql, [&](sqlite3_stmt* stmt) {
            std::string key = Column(stmt, 0);
            if (!values.count(key)) unread.insert(std::move(key));
        });
    sqlite3_stmt* one = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &one, nullptr) !=
        SQLITE_OK)
        one = nullptr;
    for (const std::string& key : unread) {
        sqlite3_bind_text(one, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (one && sqlite3_step(one) == SQLITE_ROW)
            values[key] = Column(one, 0);
        else
            lost.push_back(key);
        sqlite3_reset(one);
        sqlite3_clear_bindings(one);
    }
    sqlite3_finalize(one);
    return values;
}

}  // namespace

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const fs::path& file) {
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore());
    store->OpenFile(file);
    return store;
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::OpenInFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);  // a failure shows up as the open's failure
    return Open(folder / kFileName);
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::MemoryOnly() {
    return std::unique_ptr<SqliteKeyValueStore>(new SqliteKeyValueStore());
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    if ((db_ || CanReopen()) && (pendingClear_ || !pending_.empty())) Flush();
    Close();
}

void SqliteKeyValueStore::Close() {
    for (sqlite3_stmt** stmt : {&upsert_, &remove_, &begin_, &commit_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

int SqliteKeyValueStore::Connect(std::string& why) {
    Close();
    int rc =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto failed = [&](int code) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return code;
    };
    if (rc != SQLITE_OK) return failed(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    if (sqlite3_db_readonly(db_, "main") == 1) {
        why = "opened read-only";
        return SQLITE_READONLY;
    }
    std::string mode;
    if ((rc = ExecText(db_, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return failed(rc);
    if (mode != "wal") {
        why = "journal mode stays " + mode;
        return SQLITE_ERROR;
    }
    if ((rc = ExecText(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return failed(rc);
    // Keep the write-ahead log small: by default it grows by each save's pages up to about
    // 4 MB, which a nearly full disk cannot hold. A checkpoint after every flush would cost
    // three times the flush itself; a checkpoint every 16 pages (64 KiB) keeps it
    // about one large save long.
    for (const char* sql : {kWalCheckpointPragma, kWalSizePragma})
        if ((rc = ExecText(db_, sql)) != SQLITE_OK) return failed(rc);
    std::string check;
    if ((rc = ExecText(db_, "PRAGMA quick_check", &check)) != SQLITE_OK) return failed(rc);
    if (check != "ok") {
        why = "integrity check: " + check;
        return SQLITE_CORRUPT;
    }

    // Creating the table under a write lock also proves the file can be written right now.
    if ((rc = ExecText(db_, "BEGIN IMMEDIATE")) != SQLITE_OK) return failed(rc);
    rc = ExecText(
        db_,
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)"
        " WITHOUT ROWID");
    if (rc == SQLITE_OK) rc = ExecText(db_, "COMMIT");
    if (rc != SQLITE_OK) {
        failed(rc);
        ExecText(db_, "ROLLBACK");
        return rc;
    }
    rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)", -1,
                            &upsert_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &remove_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr);
    return rc == SQLITE_OK ? SQLITE_OK : failed(rc);
}

void SqliteKeyValueStore::OpenFile(const fs::path& file) {
    file_ = file;
    std::error_code ec;
    const bool existed = fs::exists(file, ec);
    std::string why;
    int rc = Connect(why);
    if (rc == SQLITE_OK && !LoadAll()) {
        rc = sqlite3_errcode(db_);
        why = sqlite3_errmsg(db_);
    }
    if (rc == SQLITE_OK) {
        state_ = State::Persistent;
        sessionFromFile_ = true;
        return;
    }
    if (StateFor(rc) == State::Damaged) {
        Salvage(why);
        if (sessionFromFile_) Flush();  // into a fresh file; when that fails, at the next flush
        return;
    }
    // A file we can read but not write still shows the player's data for this session, and
    // those values are written once the file frees. A session that could not read the file
    // runs on values of its own and never writes over what it did not see.
    sessionFromFile_ = db_ ? LoadAll() : !existed;
    if (!sessionFromFile_ && existed) sessionFromFile_ = LoadAlone();
    if (!sessionFromFile_) values_.clear();
    FallBack(StateFor(rc), why);
}

bool SqliteKeyValueStore::LoadAll() {
    std::map<std::string, std::string, std::less<>> values;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &stmt, nullptr) != SQLITE_OK) {
        // A file that never got its table (made on a full disk, say) holds nothing.
        std::string tables;
        if (ExecText(db_, "SELECT count(*) FROM sqlite_master", &tables) != SQLITE_OK ||
            tables != "0")
            return false;
        values_.clear();
        return true;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        values[Column(stmt, 0)] = Column(stmt, 1);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return false;
    values_ = std::move(values);
    return true;
}

bool SqliteKeyValueStore::LoadAlone() {
    // A reader in WAL mode needs the shared-memory file, which a full disk cannot hold; in
    // exclusive locking mode SQLite keeps that in memory, so the player's values still read.
    Close();
    bool loaded =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        ExecText(db_, "PRAGMA locking_mode=EXCLUSIVE") == SQLITE_OK && LoadAll();
    Close();
    return loaded;
}

void SqliteKeyValueStore::Salvage(const std::string& why) {
    // Damage in one page must not reset the player: every value that still reads goes into a
    // fresh file, and the damaged one is kept aside for inspection.
    std::vector<std::string> lost;
    values_.clear();
    if (db_) values_ = SalvageValues(db_, lost);
    Close();
    std::string report = "the store file " + file_.string() + " is damaged (" + why + ")";
    std::string moveError;
    if (!MoveAside(moveError)) {
        // Never write into a damaged file: without the move the session stays in memory.
        state_ = State::Damaged;
        sessionFromFile_ = false;
        fallbackReason_ = report + "; it could not be moved aside: " + moveError;
        Debugger::LogError("KeyValueStore: " + fallbackReason_ +
                           "; this session's changes stay in memory");
        return;
    }
    report += "; moved aside to " + damagedMovedTo_.string() + "; " +
              std::to_string(values_.size()) + " values kept";
    if (!lost.empty()) {
        report += ", unreadable:";
        for (const std::string& key : lost)
            report += " " + key;
    }
    Debugger::LogError("KeyValueStore: " + report);
    state_ = State::Damaged;
    fallbackReason_ = report;
    sessionFromFile_ = true;
    MarkAllPending();
}

bool SqliteKeyValueStore::MoveAside(std::string& error) {
    fs::path target = file_;
    target += ".damaged-" + UtcStamp();
    for (int n = 2; fs::exists(target); ++n) {
        target = file_;
        target += ".damaged-" + UtcStamp() + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(file_, target, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    damagedMovedTo_ = target;
    for (const char* side : {"-wal", "-shm"}) {
        fs::path from = file_, to = target;
        from += side;
        to += side;
        if (fs::exists(from, ec)) fs::rename(from, to, ec);
    }
    return true;
}

void SqliteKeyValueStore::MarkAllPending() {
    pendingClear_ = true;
    pending_.clear();
    for (const auto& [key, value] : values_)
        pending_.insert(key);
}

void SqliteKeyValueStore::FallBack(State state, const std::string& why) {
    Close();
    state_ = state;
    fallbackReason_ =
        "the store file " + file_.string() + " is " + StateName(state) + " (" + why + ")";
    Debugger::LogError("KeyValueStore: " + fallbackReason_ +
                       "; this session's changes stay in memory until it can be written");
}

bool SqliteKeyValueStore::CanReopen() const {
    return !file_.empty() && sessionFromFile_;
}

bool SqliteKeyValueStore::Reopen() {
    if (!CanReopen()) return false;
    std::string why;
    int rc = Connect(why);
    if (StateFor(rc) == State::Damaged) {
        // The file went bad while this session held its values: keep it aside, write afresh.
        Close();
        std::string moveError;
        if (MoveAside(moveError)) {
            rc = Connect(why);
        } else {
            why += "; it could not be moved aside: " + moveError;
            sessionFromFile_ = false;  // never write into a damaged file
        }
        MarkAllPending();
    }
    if (rc == SQLITE_OK) {
        if (state_ != State::Damaged)
            Debugger::Log("KeyValueStore: the store file " + file_.string() +
                          " can be written again; saving what this session holds");
        state_ = State::Persistent;
        return true;
    }
    Close();
    state_ = StateFor(rc);
    fallbackReason_ =
        "the store file " + file_.string() + " is " + StateName(state_) + " (" + why + ")";
    return false;
}

std::vector<std::string> SqliteKeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_)
        keys.push_back(key);
    return keys;
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<std::string> SqliteKeyValueStore::GetString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it != values_.end())
        it->second.assign(value);
    else
        values_.emplace(std::string(key), std::string(value));
    pending_.emplace(key);
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    pending_.emplace(key);
}

void SqliteKeyValueStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    pendingClear_ = true;
}

int SqliteKeyValueStore::WritePending() {
    auto step = [](sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    };
    int rc = step(begin_);
    if (rc == SQLITE_OK && pendingClear_) rc = ExecText(db_, "DELETE FROM kv");
    for (auto it = pending_.begin(); rc == SQLITE_OK && it != pending_.end(); ++it) {
        const std::string& key = *it;
        auto value = values_.find(key);
        sqlite3_stmt* stmt = value != values_.end() ? upsert_ : remove_;
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value != values_.end())
            sqlite3_bind_text(stmt, 2, value->second.data(), static_cast<int>(value->second.size()),
                              SQLITE_STATIC);
        rc = step(stmt);
        sqlite3_clear_bindings(stmt);
    }
    if (rc == SQLITE_OK) rc = step(commit_);
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db_)) ExecText(db_, "ROLLBACK");
    return rc;
}

bool SqliteKeyValueStore::FlushWaiting(int waitMs) {
    const int usual = busyTimeoutMs_;
    busyTimeoutMs_ = std::max(usual, waitMs);
    if (db_) sqlite3_busy_timeout(db_, busyTimeoutMs_);
    const bool flushed = Flush();
    busyTimeoutMs_ = usual;
    if (db_) sqlite3_busy_timeout(db_, busyTimeoutMs_);
    return flushed;
}

bool SqliteKeyValueStore::Flush() {
    if (!db_ && !Reopen()) {
        Debugger::LogError("KeyValueStore: flush not saved, " + fallbackReason_);
        return false;
    }
    if (!pendingClear_ && pending_.empty()) return true;
    int rc = WritePending();
    if ((rc & 0xff) == SQLITE_FULL) {
        // The log's own pages may be what fills the disk: fold it into the file and try again.
        ExecText(db_, "PRAGMA wal_checkpoint(TRUNCATE)");
        rc = WritePending();
    }
    if (rc != SQLITE_OK) {
        std::string why = sqlite3_errmsg(db_);
        Debugger::LogError("KeyValueStore: flush failed, changes kept for the next flush: " + why);
        return false;
    }
    pending_.clear();
    pendingClear_ = false;
    return true;
}

}  // namespace engine
