/*
 * Keeps report rows, waiting reissues and guest ids in SQLite through one connection. The table
 * list drives the rest: the constructor creates the tables from it, and AddRow and Rows build
 * their SQL from the same column order. Each method that touches the connection after construction
 * holds the mutex for its whole run. That mutex is not recursive, so such a method must not call
 * another one that locks.
 */
#include "ReportDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>

namespace services {
namespace {

// Owns one prepared statement and finalizes it on leaving scope, also when Step throws. If
// preparing fails the destructor does not run, but SQLite has then left the pointer null and
// nothing leaks. Parameters count from 1, result columns from 0.
struct Statement {
    sqlite3* db;
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* d, const std::string& sql) : db(d) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("report database: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt); }
    void Bind(int i, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not live until
        // Step.
        sqlite3_bind_text(stmt, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    std::string Text(int col) const {
        // The length comes from SQLite, not from a terminator, so text with zero bytes inside
        // stays whole. NULL reads as an empty string.
        const unsigned char* p = sqlite3_column_text(stmt, col);
        return p ? std::string(reinterpret_cast<const char*>(p),
                               static_cast<size_t>(sqlite3_column_bytes(stmt, col)))
                 : std::string();
    }
    bool Step() {
        // True means a row is ready, false that the statement has finished; any other result
        // throws.
        int rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw std::runtime_error(std::string("report database: ") + sqlite3_errmsg(db));
        return rc == SQLITE_ROW;
    }
};

// Column names come from Tables() only, never from a request.
std::vector<std::string> Columns(const ReportTable& t) {
    // Required fields come first, then optional ones. AddRow's parameter numbers and Rows' column
    // numbers both rest on this order.
    std::vector<std::string> all = t.required;
    all.insert(all.end(), t.optional.begin(), t.optional.end());
    return all;
}

void Exec(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        // The message is copied before it is freed, since the exception needs it afterwards.
        std::string why = err ? err : "?";
        sqlite3_free(err);
        throw std::runtime_error("report database: " + why);
    }
}

}  // namespace

const std::vector<ReportTable>& ReportDatabase::Tables() {
    // Built once and never changed, so the pointers FindTable returns stay valid.
    static const std::vector<ReportTable> tables = {
        {"Login",
         {"PackageId", "ServerId", "UserId", "Country", "Lang", "Brand", "OsVersion", "Resolution",
          "Version", "Level"},
         {"ChannelId"}},
        {"UserInfo", {"PackageId", "ServerId", "UserId", "Level"}, {}},
        {"Pay",
         {"PackageId", "ServerId", "UserId", "OrderId", "Version", "Country", "PayType", "Lang",
          "Level", "GoodsId", "Num", "Coin"},
         {"ChannelId"}},
        {"CoinItem",
         {"PackageId", "ServerId", "UserId", "Version", "Lang", "Level"},
         {"ChannelId", "LostItem", "LostCoin", "LostReason", "GainItem", "GainCoin", "GainReason"}},
        {"UserAction", {"Time", "UserId", "Level", "DayIndex", "Chips", "Action"}, {}},
    };
    return tables;
}

const ReportTable* ReportDatabase::FindTable(const std::string& name) {
    for (const ReportTable& t : Tables())
        if (t.name == name) return &t;
    return nullptr;
}

// A throwing constructor gets no destructor call, so both failure paths close the handle
// themselves. A failed open usually still yields a handle, and its message must be read before
// closing.
ReportDatabase::ReportDatabase(const std::string& dbFile) {
    if (sqlite3_open(dbFile.c_str(), &db_) != SQLITE_OK) {
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("report database " + dbFile + ": " + why);
    }
    // Waits up to two seconds for a lock held by another connection to the file instead of failing
    // at once.
    sqlite3_busy_timeout(db_, 2000);
    try {
        Exec(db_, "PRAGMA journal_mode=WAL");
        for (const ReportTable& t : Tables()) {
            // An existing table is left as it is, so a field added to the list does not reach a
            // database file created earlier.
            std::string sql = "CREATE TABLE IF NOT EXISTS \"" + t.name +
                              "\" (id INTEGER PRIMARY KEY AUTOINCREMENT, received_ms INTEGER NOT "
                              "NULL";
            for (const std::string& c : Columns(t))
                sql += ", \"" + c + "\" TEXT";
            Exec(db_, sql + ")");
        }
        Exec(db_,
             "CREATE TABLE IF NOT EXISTS reissue (id INTEGER PRIMARY KEY AUTOINCREMENT, "
             "package_id TEXT NOT NULL, user_id TEXT NOT NULL, product TEXT NOT NULL, answered "
             "INTEGER NOT NULL DEFAULT 0)");
        // Ids start at 100001 so that a user-center id never looks like a small counter.
        Exec(db_,
             "CREATE TABLE IF NOT EXISTS guests (data_id INTEGER PRIMARY KEY AUTOINCREMENT, "
             "guest TEXT NOT NULL UNIQUE);"
             "INSERT INTO sqlite_sequence (name, seq) SELECT 'guests', 100000 WHERE NOT EXISTS "
             "(SELECT 1 FROM sqlite_sequence WHERE name = 'guests')");
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

ReportDatabase::~ReportDatabase() {
    sqlite3_close(db_);
}

// Parameter 1 is the receive time, so column i binds to parameter i + 2: for UserInfo, PackageId
// is ?2 and Level ?5.
void ReportDatabase::AddRow(const ReportTable& table, const Fields& fields) {
    std::lock_guard lock(mutex_);
    const std::vector<std::string> columns = Columns(table);
    std::string sql = "INSERT INTO \"" + table.name + "\" (received_ms";
    std::string values = "?1";
    for (size_t i = 0; i < columns.size(); ++i) {
        sql += ", \"" + columns[i] + "\"";
        values += ", ?" + std::to_string(i + 2);
    }
    Statement s(db_, sql + ") VALUES (" + values + ")");
    sqlite3_bind_int64(s.stmt, 1,
                       std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count());
    // A column without a field stays unbound, which SQLite stores as NULL. A field that matches no
    // column is ignored, and of two with the same name the later one wins.
    for (size_t i = 0; i < columns.size(); ++i)
        for (const auto& [name, value] : fields)
            if (name == columns[i]) s.Bind(static_cast<int>(i + 2), value);
    s.Step();
}

bool ReportDatabase::HasOrder(const std::string& orderId) const {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT 1 FROM \"Pay\" WHERE \"OrderId\" = ?1");
    s.Bind(1, orderId);
    return s.Step();
}

nlohmann::json ReportDatabase::Rows(const std::string& table) const {
    const ReportTable* t = FindTable(table);
    nlohmann::json out = nlohmann::json::array();
    // An unknown name gives the same empty array as a table without rows, and never gets into the
    // SQL.
    if (!t) return out;
    std::lock_guard lock(mutex_);
    const std::vector<std::string> columns = Columns(*t);
    std::string sql = "SELECT id";
    for (const std::string& c : columns)
        sql += ", \"" + c + "\"";
    Statement s(db_, sql + " FROM \"" + t->name + "\" ORDER BY id");
    while (s.Step()) {
        nlohmann::json row = nlohmann::json::object();
        // Result column 0 is the id, used for sorting and not returned, so field i is read from
        // column i + 1. NULL is left out, but an empty text is kept.
        for (size_t i = 0; i < columns.size(); ++i)
            if (sqlite3_column_type(s.stmt, static_cast<int>(i + 1)) != SQLITE_NULL)
                row[columns[i]] = s.Text(static_cast<int>(i + 1));
        out.push_back(std::move(row));
    }
    return out;
}

void ReportDatabase::AddReissue(const std::string& packageId, const std::string& userId,
                                const std::string& product) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "INSERT INTO reissue (package_id, user_id, product) VALUES (?1, ?2, ?3)");
    s.Bind(1, packageId);
    s.Bind(2, userId);
    s.Bind(3, product);
    s.Step();
}

std::optional<std::string> ReportDatabase::TakeReissue(const std::string& packageId,
                                                       const std::string& userId) {
    // One lock spans the SELECT and the UPDATE, so AddReissue cannot slip in a row that would be
    // marked as answered without being returned.
    std::lock_guard lock(mutex_);
    std::string products;
    {
        // The block finalizes the SELECT before the UPDATE starts.
        Statement s(db_,
                    "SELECT product FROM reissue WHERE package_id = ?1 AND user_id = ?2 AND "
                    "answered = 0 ORDER BY id");
        s.Bind(1, packageId);
        s.Bind(2, userId);
        while (s.Step())
            products += (products.empty() ? "" : ",") + s.Text(0);
    }
    if (products.empty()) return std::nullopt;
    Statement mark(db_,
                   "UPDATE reissue SET answered = 1 WHERE package_id = ?1 AND user_id = ?2 AND "
                   "answered = 0");
    mark.Bind(1, packageId);
    mark.Bind(2, userId);
    mark.Step();
    return products;
}

// The UNIQUE guest column makes the insert do nothing for a known guest, so the SELECT finds the
// same id at each login. A new guest gets the next number of the sequence, which the constructor
// seeds only when it has no entry, so reopening the file does not restart it.
std::string ReportDatabase::IssueUserId(const std::string& guestId) {
    std::lock_guard lock(mutex_);
    {
        Statement add(db_, "INSERT OR IGNORE INTO guests (guest) VALUES (?1)");
        add.Bind(1, guestId);
        add.Step();
    }
    Statement s(db_, "SELECT data_id FROM guests WHERE guest = ?1");
    s.Bind(1, guestId);
    s.Step();
    return s.Text(0);
}

}  // namespace services
