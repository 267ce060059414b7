#include "ServiceHost.h"

#include <chrono>
#include <random>
#include <thread>

#include "engine/codec/UrlEncode.h"

namespace services {
namespace {

bool IsLoopback(const httplib::Request& req) {
    return req.remote_addr == "127.0.0.1" || req.remote_addr == "::1" ||
           req.remote_addr == "::ffff:127.0.0.1";
}

std::string QueryText(const httplib::Request& req) {
    // httplib has already split the query; rebuild it from the target as sent.
    auto q = req.target.find('?');
    return q == std::string::npos ? std::string() : req.target.substr(q + 1);
}

LoggedRequest ToLogged(const std::string& endpoint, const httplib::Request& req) {
    LoggedRequest r;
    r.endpoint = endpoint;
    r.method = req.method;
    r.path = req.path;
    r.query = QueryText(req);
    r.headers = nlohmann::json::object();
    for (const auto& [name, value] : req.headers) {
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" ||
            name == "LOCAL_PORT")
            continue;  // httplib's own bookkeeping, not sent by the client
        // Repeated names are combined as HTTP allows, so a duplicate stays visible.
        if (r.headers.contains(name))
            r.headers[name] = r.headers[name].get<std::string>() + ", " + value;
        else
            r.headers[name] = value;
    }
    r.body = req.body;
    return r;
}

std::string JsonText(const nlohmann::json& json) {
    // The replace handler puts U+FFFD in place of bytes that are not valid UTF-8. The default
    // handler would throw on them, and logged bodies can hold any bytes.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// httplib refuses form bodies over 8 KiB when it reads them itself; reading the body through
// a content reader takes any size up to the payload limit. The fields of a form body are added
// to the params, as httplib would have done.
httplib::Server::HandlerWithContentReader WithWholeBody(ServiceHost::Handler handler) {
    return [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res,
                                          const httplib::ContentReader& reader) {
        // The request arrives const and without its body, so the handler is given a filled-in
        // copy.
        httplib::Request whole = req;
        whole.body.clear();
        reader([&whole](const char* data, size_t size) {
            whole.body.append(data, size);
            return true;
        });
        if (whole.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) ==
            0) {
            // A form body that does not decode adds no params, but the handler still runs and
            // finds the raw text in `body`. A name that is in both the query and the form is kept
            // twice, not overwritten.
            if (auto fields = engine::FormDecode(whole.body))
                for (auto& [name, value] : *fields)
                    whole.params.emplace(std::move(name), std::move(value));
        }
        handler(whole, res);
    };
}

}  // namespace

// Returns false for an unknown word and leaves `kind` as it was.
bool ParseFaultKind(const std::string& text, Fault::Kind& kind) {
    if (text == "none")
        kind = Fault::Kind::None;
    else if (text == "status500")
        kind = Fault::Kind::Status500;
    else if (text == "close")
        kind = Fault::Kind::CloseConnection;
    else if (text == "garbage")
        kind = Fault::Kind::GarbageBody;
    else
        return false;
    return true;
}

ServiceHost::ServiceHost(RequestLog& log) : log_(log) {
    // A connection holds one worker while it is open, idle or half-sent; enough workers that
    // a hundred such connections leave the game's requests one, and short time-outs so they
    // let go (the game's own time-out is 10 s).
    server_.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server_.set_keep_alive_timeout(kIdleSeconds);
    server_.set_read_timeout(kIdleSeconds, 0);
    server_.set_write_timeout(kIdleSeconds, 0);
    server_.set_keep_alive_max_count(100);
    // The library listens with a backlog of 5, which drops the connections of a burst; the
    // socket is kept so Bind can listen again with a longer queue.
    server_.set_socket_options([this](socket_t sock) {
        httplib::default_socket_options(sock);
        listenSocket_ = sock;
    });
    server_.set_tcp_nodelay(true);  // headers and body go out in separate writes
    server_.set_payload_max_length(size_t{16} << 20);
    server_.set_post_routing_handler(
        [this](const httplib::Request& req, httplib::Response& res) { cors_.Apply(req, res); });
    AddAdminEndpoints();
}

void ServiceHost::AddEndpoint(const std::string& name, Method method, const std::string& pattern,
                              Handler handler) {
    auto wrapped = [this, name, handler = std::move(handler)](const httplib::Request& req,
                                                              httplib::Response& res) {
        // Logging comes before the fault, so a test can see the request even when the reply is an
        // error or a dropped connection.
        log_.Add(ToLogged(name, req));
        // FaultFor returns a copy, so no lock is held during the delay or the handler, and a fault
        // changed meanwhile applies from the next request.
        Fault fault = FaultFor(name);
        // The delay is separate from the kind: with kind none, the real handler still answers,
        // only later.
        if (fault.delayMs > 0) Delay(fault.delayMs);
        switch (fault.kind) {
            case Fault::Kind::None:
                handler(req, res);
                return;
            case Fault::Kind::Status500:
                res.status = 500;
                res.set_content("fault: status 500", "text/plain");
                return;
            case Fault::Kind::GarbageBody: {
                // The size comes from the "bytes" parameter of /admin/fault when given; 0 sends an
                // empty body with status 200. The generator is seeded afresh each time, so tests
                // cannot expect particular bytes.
                std::string garbage(fault.garbageBytes, '\0');
                std::mt19937 rng(std::random_device{}());
                for (char& c : garbage)
                    c = static_cast<char>(rng());
                res.status = 200;
                res.set_content(garbage, "application/octet-stream");
                return;
            }
            case Fault::Kind::CloseConnection:
                // Promise a body and drop the connection before any of it is sent.
                res.set_content_provider(1024, "text/plain",
                                         [](size_t, size_t, httplib::DataSink&) { return false; });
                return;
        }
    };
    if (method == Method::Get)
        server_.Get(pattern, wrapped);
    else
        server_.Post(pattern, WithWholeBody(wrapped));
}

void ServiceHost::AddAdminEndpoints() {
    // Content-reader handlers are matched before plain ones in httplib, so the admin POSTs
    // must be of that kind too or the catch-all would take them.
    auto post = [this](const std::string& path, Handler handler) {
        server_.Post(path, WithWholeBody(std::move(handler)));
    };
    // Returns true when the handler may go on; otherwise the 403 is already set and the handler
    // must return without doing its work.
    auto guard = [](const httplib::Request& req, httplib::Response& res) {
        if (IsLoopback(req)) return true;
        res.status = 403;
        return false;
    };
    server_.Get("/admin/health", [guard](const httplib::Request& req, httplib::Response& res) {
        if (guard(req, res)) res.set_content("ok", "text/plain");
    });
    server_.Get(
        "/admin/requests", [this, guard](const httplib::Request& req, httplib::Response& res) {
            if (!guard(req, res)) return;
            int64_t after = 0;
            if (req.has_param("after")) after = std::atoll(req.get_param_value("after").c_str());
            std::string endpoint = req.has_param("endpoint") ? req.get_param_value("endpoint") : "";
            res.set_content(JsonText(log_.List(after, endpoint)), "application/json");
        });
    post("/admin/requests/clear",
         [this, guard](const httplib::Request& req, httplib::Response& res) {
             if (!guard(req, res)) return;
             log_.Clear();
             res.set_content("ok", "text/plain");
         });
    post("/admin/fault", [this, guard](const httplib::Request& req, httplib::Response& res) {
        if (!guard(req, res)) return;
        Fault fault;
        std::string endpoint = req.get_param_value("endpoint");
        // A missing kind counts as "none", so endpoint=time&delay_ms=300 alone makes that endpoint
        // slow but otherwise normal. The endpoint name is not compared with the registered ones,
        // so a fault can be set before its endpoint is added.
        if (endpoint.empty() ||
            !ParseFaultKind(req.has_param("kind") ? req.get_param_value("kind") : "none",
                            fault.kind)) {
            res.status = 400;
            res.set_content("want endpoint=NAME&kind=none|status500|close|garbage", "text/plain");
            return;
        }
        // Text that is not a number reads as 0, and a negative value such as -5 is raised to 0.
        if (req.has_param("delay_ms"))
            fault.delayMs = std::max(0, std::atoi(req.get_param_value("delay_ms").c_str()));
        if (req.has_param("bytes"))
            fault.garbageBytes = static_cast<size_t>(
                std::max(0LL, std::atoll(req.get_param_value("bytes").c_str())));
        std::lock_guard lock(faultMutex_);
        // The new fault replaces the old one whole. Setting status500 after an earlier delay drops
        // that delay unless delay_ms is sent again.
        if (fault.Active())
            faults_[endpoint] = fault;
        else
            faults_.erase(endpoint);
        res.set_content("ok", "text/plain");
    });
    post("/admin/time", [this, guard](const httplib::Request& req, httplib::Response& res) {
        if (!guard(req, res)) return;
        fixedUnixTime_ = std::atoll(req.get_param_value("unix").c_str());
        res.set_content("ok", "text/plain");
    });
}

void ServiceHost::AddUnknownEndpoint() {
    auto unknown = [this](const httplib::Request& req, httplib::Response& res) {
        log_.Add(ToLogged("unknown", req));
        res.status = 404;
        res.set_content("not found", "text/plain");
    };
    // httplib also sends HEAD requests through GET handlers, so both reach the site. Serve
    // returning false means that the site did not answer, and only then is the request logged as
    // unknown.
    server_.Get(".*", [this, unknown](const httplib::Request& req, httplib::Response& res) {
        if (!site_ || !site_->Serve(req, res)) unknown(req, res);
    });
    server_.Options(".*", [this, unknown](const httplib::Request& req, httplib::Response& res) {
        if (!cors_.Preflight(req, res)) unknown(req, res);
    });
    server_.Post(".*", WithWholeBody(unknown));
    server_.Put(".*", WithWholeBody(unknown));
    server_.Delete(".*", unknown);
}

Fault ServiceHost::FaultFor(const std::string& endpoint) const {
    std::lock_guard lock(faultMutex_);
    auto it = faults_.find(endpoint);
    return it == faults_.end() ? Fault{} : it->second;
}

void ServiceHost::Delay(int ms) const {
    // The steady clock keeps the length right when the system time is changed. The flag is looked
    // at about every 10 ms, which bounds how long a delayed reply can hold up Stop.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopping_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

int ServiceHost::Bind(int port, const std::string& address) {
    AddUnknownEndpoint();  // last, so every named endpoint is matched first
    const int bound = port == 0 ? server_.bind_to_any_port(address.c_str())
                                : (server_.bind_to_port(address.c_str(), port) ? port : -1);
    if (bound >= 0 && listenSocket_ >= 0) ::listen(listenSocket_, kBacklog);
    return bound;
}

void ServiceHost::Run() {
    server_.listen_after_bind();
}

void ServiceHost::Stop() {
    // The flag is set before the server stops, so that handlers waiting in Delay finish early.
    stopping_ = true;
    server_.stop();
}

}  // namespace services
