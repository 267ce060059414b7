#pragma once
// Every request the services receive, kept in SQLite so tests can assert what the game sent.
// Thread-safe (the HTTP server handles requests on a pool of threads). The log keeps the
// newest requests only: at most `maxRequests` of them and kMaxBodyBytes of bodies in all, so a
// flood of requests cannot fill the disk.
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
    static constexpr size_t kDefaultMaxRequests = 10000;
    static constexpr int64_t kMaxBodyBytes = int64_t{256} << 20;

    explicit RequestLog(const std::string& dbFile, size_t maxRequests = kDefaultMaxRequests);
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    void Add(const LoggedRequest& request);
    // Requests with id > `afterId`, oldest first, optionally of one endpoint, as a JSON array of
    // {id, time_ms, endpoint, method, path, query, headers, body}.
    nlohmann::json List(int64_t afterId, const std::string& endpoint) const;
    void Clear();

  private:
    // Drops the oldest requests until both limits hold. Called with the mutex held.
    void Trim();

    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
    size_t maxRequests_;
    int64_t count_ = 0;
    int64_t bodyBytes_ = 0;
};

}  // namespace services
