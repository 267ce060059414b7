#pragma once
// One web request of the WebClient: pending until the client's Poll sees it finish, then either
// an error (Error() not empty) or a reply (its text and bytes; an empty body is a reply too).
// Shared between the client and whoever waits for it; routines wait with
//     co_await engine::WaitForRequest(request);   (engine/net/WaitForRequest.h)
// or register OnDone. Main thread only.
#include <functional>
#include <string>

#include "engine/codec/Bytes.h"

namespace engine {

// Why a request failed. The error text starts with a fixed phrase for each kind (see
// WebClient.h) followed by details.
enum class WebError {
    None,
    BadRequest,
    Dns,
    Connect,
    Tls,
    Timeout,
    Http,
    TooLarge,
    Network,
    Cancelled
};

class WebRequest {
  public:
    using Callback = std::function<void(const WebRequest&)>;

    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& Url() const { return url_; }
    bool Done() const { return done_; }
    // Done without an error.
    bool Ok() const { return done_ && error_ == WebError::None; }
    WebError ErrorKind() const { return error_; }
    // Empty while pending and for a reply.
    const std::string& Error() const { return errorText_; }
    // The HTTP status of the last response (0 when none arrived).
    long Status() const { return status_; }
    // The reply body (also kept for an HTTP error status, for logs).
    const std::string& Text() const { return body_; }
    Bytes Data() const { return ToBytes(body_); }

    // Called once, on the main thread inside WebClient::Poll, when the request finishes (at
    // once if it already has).
    void OnDone(Callback callback);

  private:
    friend class WebClient;
    void Finish(WebError error, std::string errorText);

    std::string url_;
    bool done_ = false;
    WebError error_ = WebError::None;
    std::string errorText_;
    long status_ = 0;
    std::string body_;
    Callback callback_;
};

}  // namespace engine
