/*
 * Stores requests as rows of one SQLite table and lists them back as JSON. `count_` and
 * `bodyBytes_` mirror the row count and the total body size, so Trim can test both limits without
 * a query: the constructor loads them, Add raises them, Trim lowers them and Clear zeroes them.
 * Add, List and Clear take the mutex themselves, and Trim expects its caller to hold it.
 */
#include "RequestLog.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace services {
namespace {

// Owns one prepared statement and finalizes it at the end of the scope. SQLite numbers parameters
// from 1 but result columns from 0.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("request log: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt); }
    void Bind(int i, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a temporary such as
        // `headers.dump()` may be passed.
        sqlite3_bind_text(stmt, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    std::string Text(int col) const {
        // SQLite returns a null pointer for a zero-length blob as well as for NULL, and both
        // become an empty string. Taking the length from SQLite keeps embedded zero bytes.
        const void* p = sqlite3_column_blob(stmt, col);
        return p ? std::string(static_cast<const char*>(p),
                               static_cast<size_t>(sqlite3_column_bytes(stmt, col)))
                 : std::string();
    }
};

}  // namespace

// A limit of 0 is raised to 1; otherwise Trim would drop each request right after it was added.
RequestLog::RequestLog(const std::string& dbFile, size_t maxRequests)
    : maxRequests_(std::max<size_t>(1, maxRequests)) {
    if (sqlite3_open(dbFile.c_str(), &db_) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the error text and must be
        // closed. The text is copied first, and the close is done here because the destructor does
        // not run when a constructor throws.
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("request log " + dbFile + ": " + why);
    }
    // ReportDatabase uses the same file, so a lock held elsewhere is waited for, up to 2 seconds,
    // before a call fails.
    sqlite3_busy_timeout(db_, 2000);
    // AUTOINCREMENT never reuses an id, even after rows are deleted, so an `afterId` that a caller
    // remembers stays meaningful.
    const char* schema =
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE IF NOT EXISTS requests (id INTEGER PRIMARY KEY AUTOINCREMENT, time_ms "
        "INTEGER "
        "NOT NULL, endpoint TEXT NOT NULL, method TEXT NOT NULL, path TEXT NOT NULL, query TEXT "
        "NOT "
        "NULL, headers TEXT NOT NULL, body BLOB NOT NULL)";
    char* err = nullptr;
    if (sqlite3_exec(db_, schema, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string why = err ? err : "?";
        sqlite3_free(err);
        sqlite3_close(db_);
        throw std::runtime_error("request log " + dbFile + ": " + why);
    }
    // sum() over no rows is NULL, which coalesce turns into 0 for a new log.
    Statement totals(db_, "SELECT count(*), coalesce(sum(length(body)), 0) FROM requests");
    if (sqlite3_step(totals.stmt) == SQLITE_ROW) {
        count_ = sqlite3_column_int64(totals.stmt, 0);
        bodyBytes_ = sqlite3_column_int64(totals.stmt, 1);
    }
    Trim();  // a log kept under a larger limit
}

RequestLog::~RequestLog() {
    sqlite3_close(db_);
}

void RequestLog::Add(const LoggedRequest& r) {
    std::lock_guard lock(mutex_);
    Statement s(
        db_,
        "INSERT INTO requests (time_ms, endpoint, method, path, query, headers, body) VALUES "
        "(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    sqlite3_bind_int64(s.stmt, 1, now);
    s.Bind(2, r.endpoint);
    s.Bind(3, r.method);
    s.Bind(4, r.path);
    s.Bind(5, r.query);
    s.Bind(6, r.headers.dump());
    // Bound as a blob so that length(body) counts bytes, as `body.size()` does; for text it would
    // count characters and `bodyBytes_` would drift.
    sqlite3_bind_blob(s.stmt, 7, r.body.data(), static_cast<int>(r.body.size()), SQLITE_TRANSIENT);
    // The totals change only once the row is stored.
    if (sqlite3_step(s.stmt) != SQLITE_DONE) return;
    ++count_;
    bodyBytes_ += static_cast<int64_t>(r.body.size());
    Trim();
}

void RequestLog::Trim() {
    if (count_ <= static_cast<int64_t>(maxRequests_) && bodyBytes_ <= kMaxBodyBytes) return;
    Statement oldest(db_, "SELECT id, length(body) FROM requests ORDER BY id");
    int64_t lastDropped = 0;
    // With a limit of 3 and 4 rows, one pass brings `count_` to 3 and stops, leaving `lastDropped`
    // at the oldest id. The limits are tested before each step, so no row is read that need not
    // go.
    while ((count_ > static_cast<int64_t>(maxRequests_) || bodyBytes_ > kMaxBodyBytes) &&
           sqlite3_step(oldest.stmt) == SQLITE_ROW) {
        lastDropped = sqlite3_column_int64(oldest.stmt, 0);
        bodyBytes_ -= sqlite3_column_int64(oldest.stmt, 1);
        --count_;
    }
    // Ends the read before the same table is changed. Rows came in id order, so a single delete up
    // to `lastDropped` covers the ones subtracted.
    sqlite3_reset(oldest.stmt);
    Statement drop(db_, "DELETE FROM requests WHERE id <= ?1");
    sqlite3_bind_int64(drop.stmt, 1, lastDropped);
    sqlite3_step(drop.stmt);
}

nlohmann::json RequestLog::List(int64_t afterId, const std::string& endpoint) const {
    std::lock_guard lock(mutex_);
    Statement s(db_,
                "SELECT id, time_ms, endpoint, method, path, query, headers, body FROM requests "
                "WHERE id > ?1 "
                "AND (?2 = '' OR endpoint = ?2) ORDER BY id");
    // The bound is exclusive: passing the last id already seen returns only newer requests.
    sqlite3_bind_int64(s.stmt, 1, afterId);
    s.Bind(2, endpoint);
    nlohmann::json out = nlohmann::json::array();
    while (sqlite3_step(s.stmt) == SQLITE_ROW) {
        nlohmann::json headers = nlohmann::json::parse(s.Text(6), nullptr, false);
        out.push_back({{"id", sqlite3_column_int64(s.stmt, 0)},
                       {"time_ms", sqlite3_column_int64(s.stmt, 1)},
                       {"endpoint", s.Text(2)},
                       {"method", s.Text(3)},
                       {"path", s.Text(4)},
                       {"query", s.Text(5)},
                       {"headers", headers},
                       // Bodies are the game's form posts (text); anything else is shown lossily.
                       {"body", s.Text(7)}});
    }
    return out;
}

void RequestLog::Clear() {
    std::lock_guard lock(mutex_);
    sqlite3_exec(db_, "DELETE FROM requests", nullptr, nullptr, nullptr);
    count_ = 0;
    bodyBytes_ = 0;
}

}  // namespace services
