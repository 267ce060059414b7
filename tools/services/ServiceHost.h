#pragma once
// The local web services for development and tests: one HTTP server on 127.0.0.1 with named
// endpoints. Each endpoint's requests are stored in the request log before they are answered,
// and each endpoint can be given a fault by a test. To add a service, write a
// Register<Name>Service(ServiceHost&, ...) beside TimeService and call it from main.
//
// Test helpers: GET /redirect/<n> (a chain of n redirects).
//
// With a site (SetSite), a GET or HEAD that no endpoint takes is answered from its folder
// (StaticSite.h) before it counts as unknown; those file requests are not stored. Every reply
// but the admin ones carries the cross-origin headers of the host's CorsPolicy, and preflights
// are answered without being stored.
//
// Admin endpoints (loopback only, never stored):
//   GET  /admin/health                                   -> "ok"
//   GET  /admin/requests[?endpoint=NAME][&after=ID]      -> JSON array of stored requests
//   POST /admin/requests/clear
//   POST /admin/fault?endpoint=NAME&kind=none|status500|close|garbage[&delay_ms=N][&bytes=N]
//   POST /admin/time?unix=N   (fixes the time service's clock; unix=0 returns to real time)
// Parameters go in the query or a form body; httplib refuses a POST without Content-Length
// (with curl: -d "").
// Any other request is stored under the endpoint "unknown" and answered 404.
// Connections quiet for kIdleSeconds are closed; kWorkers are served at once.
// POST handlers get the whole body (any size up to 16 MiB) in req.body and only the query in
// req.params; a form body is read with engine::FormDecode (engine/codec/UrlEncode.h).
#include <httplib.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "CorsPolicy.h"
#include "Fault.h"
#include "RequestLog.h"
#include "StaticSite.h"

namespace services {

class ServiceHost {
  public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    enum class Method { Get, Post };

    // Requests served at once; connections beyond it wait for a free worker.
    static constexpr size_t kWorkers = 160;
    // A connection that sends nothing for this long is closed (idle keep-alive or half-sent).
    static constexpr time_t kIdleSeconds = 2;
    // Connections waiting to be accepted.
    static constexpr int kBacklog = 256;

    explicit ServiceHost(RequestLog& log);

    // Registers `handler` for requests whose path matches the regular expression `pattern`.
    // Endpoints are matched in the order they were added.
    void AddEndpoint(const std::string& name, Method method, const std::string& pattern,
                     Handler handler);

    // Call before Bind. The folder served to GETs that no endpoint takes.
    void SetSite(std::unique_ptr<StaticSite> site) { site_ = std::move(site); }
    // Call before Bind. Who may read the replies from another origin (CorsPolicy.h).
    void SetCors(CorsPolicy cors) { cors_ = std::move(cors); }

    // Binds `address`:`port` (0: any free port); the bound port, or -1. The admin endpoints
    // answer loopback clients only, whatever the address.
    int Bind(int port, const std::string& address = "127.0.0.1");
    // Serves until Stop(); call after Bind.
    void Run();
    // Thread-safe; makes Run return.
    void Stop();

    // Fixed Unix time for the time service, 0 when it follows the real clock.
    int64_t FixedUnixTime() const { return fixedUnixTime_.load(); }

  private:
    void AddAdminEndpoints();
    void AddUnknownEndpoint();
    Fault FaultFor(const std::string& endpoint) const;
    // Sleeps `ms` in small steps so that Stop is not held up by a long delay.
    void Delay(int ms) const;

    httplib::Server server_;
    RequestLog& log_;
    std::unique_ptr<StaticSite> site_;
    CorsPolicy cors_;
    mutable std::mutex faultMutex_;
    std::map<std::string, Fault> faults_;
    std::atomic<int64_t> fixedUnixTime_{0};
    std::atomic<bool> stopping_{false};
    int listenSocket_ = -1;
};

}  // namespace services
