#pragma once
// The database behind the report, tracing and user-center services, beside the request log in
// the same SQLite file: one table per report table with a column per field, the lost purchases
// waiting to be handed back, and the user center's guests with the ids it issued.
// Thread-safe (the HTTP server handles requests on a pool of threads).
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace services {

struct ReportTable {
    std::string name;                   // "Login", "Pay", ...
    std::vector<std::string> required;  // fields that must be present
    std::vector<std::string> optional;  // fields that may be present
};

class ReportDatabase {
  public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // The tables the services accept, with their fields in the order the game sends them.
    static const std::vector<ReportTable>& Tables();
    static const ReportTable* FindTable(const std::string& name);

    explicit ReportDatabase(const std::string& dbFile);
    ~ReportDatabase();
    ReportDatabase(const ReportDatabase&) = delete;
    ReportDatabase& operator=(const ReportDatabase&) = delete;

    // Stores one report row; `fields` must have been checked against the table.
    void AddRow(const ReportTable& table, const Fields& fields);
    // A Pay row with this order id exists already.
    bool HasOrder(const std::string& orderId) const;
    // Rows of `table`, oldest first, as JSON objects of field -> value (absent fields left out).
    nlohmann::json Rows(const std::string& table) const;

    // A purchase to hand back to (packageId, userId): the store product id.
    void AddReissue(const std::string& packageId, const std::string& userId,
                    const std::string& product);
    // The products waiting for (packageId, userId), joined with ",", each marked as handed back
    // (so every reissue is answered once); nullopt when none waits.
    std::optional<std::string> TakeReissue(const std::string& packageId, const std::string& userId);

    // The user-center id of guest `guestId`, issued on its first login.
    std::string IssueUserId(const std::string& guestId);

  private:
    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace services
