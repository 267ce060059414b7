#pragma once
// Every request the services receive, kept in SQLite so tests can assert what the game sent.
// Thread-safe (the HTTP server handles requests on a pool of threads).
#include <cstdint>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace services {

struct LoggedRequest {
    std::string endpoint;  // the endpoint's name ("time", "config", ...), "unknown" if none
    std::string method, path, query;
    nlohmann::json headers;  // object: name -> value (repeated names joined by ", ")
    std::string body;
};

class RequestLog {
  public:
    // Opens or creates the table in `dbFile`; throws std::runtime_error when it cannot.
    explicit RequestLog(const std::string& dbFile);
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    void Add(const LoggedRequest& request);
    // Requests with id > `afterId`, oldest first, optionally of one endpoint, as a JSON array of
    // {id, time_ms, endpoint, method, path, query, headers, body}.
    nlohmann::json List(int64_t afterId, const std::string& endpoint) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace services
