#pragma once
// The game's web client: GET and form POST over libcurl's multi interface (in the browser
// build over the browser's fetch: WebClientBrowser.cpp, same errors). Requests run while
// the main loop calls Poll() once per frame (the app does so from a frame hook); Poll never
// waits, so a slow or dead server never holds up a frame. No threads of ours, no locks.
// Redirects are followed (up to maxRedirects), but never from HTTPS to plain HTTP.
//
// Every request ends in exactly one of: a reply (status < 400, any body, also empty) or an
// error whose text begins with one of these phrases:
//   "Bad request"          the URL or options were refused before sending
//   "Cannot resolve host"  DNS failure
//   "Cannot connect"       refused or unreachable
//   "TLS failure"          handshake or certificate check failed (verification is always on)
//   "Request timeout"      the request's time-out passed
//   "HTTP <status>"        the server answered with status >= 400
//   "Reply too large"      the body went over the request's size cap
//   "Network error"        anything else on the way (connection dropped, bad reply, ...)
//   "Cancelled"            Cancel() or the client went away
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebRequestOptions {
    double timeoutSeconds = 60;              // the whole request, connect to last byte
    size_t maxReplyBytes = size_t{8} << 20;  // 8 MiB
    int maxRedirects = 5;
};

class WebClient {
  public:
    WebClient();
    // Cancels whatever is still in flight (without calling its callbacks).
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    std::shared_ptr<WebRequest> Get(const std::string& url, const WebHeaders& headers = {},
                                    const WebRequestOptions& options = {});
    // POST of an already encoded form body. Content-Type defaults to
    // application/x-www-form-urlencoded. A Content-Length header of the caller is not sent
    // beside our own: the one sent is always the body's real length.
    std::shared_ptr<WebRequest> PostForm(const std::string& url, std::string body,
                                         const WebHeaders& headers = {},
                                         const WebRequestOptions& options = {});
    // Same, encoding `fields` as name=value pairs (UrlEncodeForm) in order.
    std::shared_ptr<WebRequest> PostForm(
        const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
        const WebHeaders& headers = {}, const WebRequestOptions& options = {});

    // Moves every transfer on without waiting and finishes those that ended (their callbacks run
    // here). Call once per frame on the main thread.
    void Poll();
    // Ends `request` now with the "Cancelled" error (its callback runs) if it is still pending.
    void Cancel(const std::shared_ptr<WebRequest>& request);
    size_t InFlight() const { return transfers_.size(); }

  private:
    struct Transfer;
    // Checks the headers (WebClientCalls.cpp, the same everywhere), then hands on to Start.
    std::shared_ptr<WebRequest> Begin(const std::string& url, bool post, std::string body,
                                      const WebHeaders& headers, const WebRequestOptions& options);
    // The backend's own part: sends the request with headers already checked.
    std::shared_ptr<WebRequest> Start(const std::string& url, bool post, std::string body,
                                      const WebHeaders& headers, const WebRequestOptions& options);
    void Complete(void* easy, int curlCode);

    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

// The process-wide client the game's requests go through.
WebClient& GetWebClient();

}  // namespace engine
