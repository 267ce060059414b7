#include "engine/store/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/core/Debugger.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// How long an open or a flush waits for another process's write lock before giving up.
constexpr int kBusyTimeoutMs = 250;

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
    if (db_ && (pendingClear_ || !pending_.empty())) Flush();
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

void SqliteKeyValueStore::OpenFile(const fs::path& file) {
    int rc =
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        FallBack(StateFor(code), why, file);
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (sqlite3_db_readonly(db_, "main") == 1)
        return FallBack(State::ReadOnly, "opened read-only", file);

    std::string mode;
    if ((rc = ExecText(db_, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail(rc);
    if (mode != "wal") return FallBack(State::Failed, "journal mode stays " + mode, file);
    if ((rc = ExecText(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc);
    std::string check;
    if ((rc = ExecText(db_, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc);
    if (check != "ok") return FallBack(State::Damaged, "integrity check: " + check, file);

    // Creating the table under a write lock also proves the file can be written right now.
    if ((rc = ExecText(db_, "BEGIN IMMEDIATE")) != SQLITE_OK) return fail(rc);
    rc = ExecText(
        db_,
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)"
        " WITHOUT ROWID");
    if (rc == SQLITE_OK) rc = ExecText(db_, "COMMIT");
    if (rc != SQLITE_OK) {
        int code = rc;
        std::string why = sqlite3_errmsg(db_);
        ExecText(db_, "ROLLBACK");
        return FallBack(StateFor(code), why, file);
    }
    rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)", -1,
                            &upsert_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &remove_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    if (!LoadAll()) return fail(sqlite3_errcode(db_));
    state_ = State::Persistent;
}

bool SqliteKeyValueStore::LoadAll() {
    values_.clear();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto text = [&](int col) {
            const void* p = sqlite3_column_blob(stmt, col);
            int n = sqlite3_column_bytes(stmt, col);
            return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n))
                     : std::string();
        };
        values_[text(0)] = text(1);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

void SqliteKeyValueStore::FallBack(State state, const std::string& why, const fs::path& file) {
    // A file we can read but not write still shows the player's data for this session.
    if (db_ && state != State::Damaged && !LoadAll()) values_.clear();
    Close();
    state_ = state;
    fallbackReason_ = std::string("the store file ") + file.string() + " is " + StateName(state) +
                      " (" + why + ")";
    if (state == State::Damaged) {
        // Keep the damaged file for inspection; the next launch starts a fresh one.
        values_.clear();
        fs::path target = file;
        target += ".damaged-" + UtcStamp();
        for (int n = 2; fs::exists(target); ++n) {
            target = file;
            target += ".damaged-" + UtcStamp() + "-" + std::to_string(n);
        }
        std::error_code ec;
        fs::rename(file, target, ec);
        if (ec) {
            fallbackReason_ += "; it could not be moved aside: " + ec.message();
        } else {
            damagedMovedTo_ = target;
            fallbackReason_ += "; moved aside to " + target.string();
            for (const char* side : {"-wal", "-shm"}) {
                fs::path from = file, to = target;
                from += side;
                to += side;
                if (fs::exists(from, ec)) fs::rename(from, to, ec);
            }
        }
    }
    Debugger::LogError("KeyValueStore: " + fallbackReason_ +
                       "; this session's changes stay in memory");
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

bool SqliteKeyValueStore::Flush() {
    if (!db_) {
        Debugger::LogError("KeyValueStore: flush not saved, " + fallbackReason_);
        return false;
    }
    if (!pendingClear_ && pending_.empty()) return true;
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
    if (rc != SQLITE_OK) {
        std::string why = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) ExecText(db_, "ROLLBACK");
        Debugger::LogError("KeyValueStore: flush failed, changes kept for the next flush: " + why);
        return false;
    }
    pending_.clear();
    pendingClear_ = false;
    return true;
}

}  // namespace engine
