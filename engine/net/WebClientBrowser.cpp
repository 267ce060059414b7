// The web client in the browser: the same requests over emscripten_fetch (the browser's own
// XMLHttpRequest, so redirects, compression and TLS are the browser's). The browser calls
// back between frames; Poll hands the ended requests on, so their callbacks still run inside
// Poll as on the desktop.
//
// emscripten_fetch_close does not stop a request in flight, and the fetch's later callbacks
// would write into freed memory: a cancelled or timed-out request is let run to its end and
// only then closed. A request the browser refused for want of CORS headers ends with no
// status at all: it is a network failure here (there is no status to report).
#include "engine/net/WebClient.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <set>

namespace engine {
namespace {

bool IsHttpUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

namespace {

// What a request holds while the browser runs it (the client's Transfer is one).
struct FetchState {
    virtual ~FetchState() = default;
    std::shared_ptr<WebRequest> request;
    emscripten_fetch_t* fetch = nullptr;
    std::string method = "GET";
    std::string postBody;
    std::vector<std::string> headerText;  // name, value, name, value, ...
    std::vector<const char*> headerPtrs;  // the same, null-terminated, as fetch reads them
    size_t maxReplyBytes = 0;
    double deadlineMs = 0;
    // Set by the browser's callback.
    bool ended = false;
    long status = 0;
    std::string body;
    // Given up on (cancelled, timed out, client gone) while the browser still runs it.
    bool abandoned = false;
};

// Requests given up on whose fetch has not ended yet: freed by their last callback.
std::set<FetchState*>& Abandoned() {
    static std::set<FetchState*> s;
    return s;
}

void Abandon(std::unique_ptr<FetchState> t) {
    t->abandoned = true;
    Abandoned().insert(t.release());
}

// The browser's callbacks (both success and failure): keep what came, close the fetch.
void OnFetchEnded(emscripten_fetch_t* fetch) {
    auto* t = static_cast<FetchState*>(fetch->userData);
    if (t->abandoned) {
        emscripten_fetch_close(fetch);
        Abandoned().erase(t);
        delete t;
        return;
    }
    t->ended = true;
    t->status = fetch->status;
    if (fetch->data && fetch->numBytes > 0)
        t->body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    t->fetch = nullptr;
    emscripten_fetch_close(fetch);
}

}  // namespace

struct WebClient::Transfer : FetchState {};

WebClient::WebClient() {
    (void)multi_;  // libcurl's, on the desktop
}

WebClient::~WebClient() {
    for (auto& [key, transfer] : transfers_) {
        if (!transfer->ended) Abandon(std::move(transfer));
    }
    transfers_.clear();
}

std::shared_ptr<WebRequest> WebClient::Start(const std::string& url, bool post, std::string body,
                                             const WebHeaders& headers,
                                             const WebRequestOptions& options) {
    auto t = std::make_unique<Transfer>();
    t->request = std::make_shared<WebRequest>(url);
    if (post) t->method = "POST";
    t->postBody = std::move(body);
    auto request = t->request;
    auto fail = [&](const std::string& why) {
        request->Finish(WebError::BadRequest, "Bad request: " + why);
        return request;
    };
    if (!IsHttpUrl(request->Url())) return fail("only http and https URLs are fetched");
    for (const auto& [name, value] : headers) {
        t->headerText.push_back(name);
        t->headerText.push_back(value);
    }
    // The fetch reads the headers through these pointers (none were sent before they were
    // set: a form post went out without its Content-Type and the tracing's x-version).
    for (const std::string& text : t->headerText)
        t->headerPtrs.push_back(text.c_str());
    t->headerPtrs.push_back(nullptr);
    t->maxReplyBytes = options.maxReplyBytes;
    const double timeoutMs = std::max(0.001, options.timeoutSeconds) * 1000;
    t->deadlineMs = emscripten_get_now() + timeoutMs;

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, t->method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.requestHeaders = t->headerPtrs.data();
    if (t->method == "POST") {
        attr.requestData = t->postBody.data();
        attr.requestDataSize = t->postBody.size();
    }
    attr.userData = static_cast<FetchState*>(t.get());
    attr.onsuccess = &OnFetchEnded;
    attr.onerror = &OnFetchEnded;
    // The deadline is ours (Poll checks it): the browser's own time-out ends a request in
    // a callback with no status, which would read as a network failure.
    attr.timeoutMSecs = 0;
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, request->Url().c_str());
    if (!fetch) return fail("the browser refused to start the request");
    // A fetch can end inside emscripten_fetch (a refused URL): then it is already closed.
    if (!t->ended) t->fetch = fetch;
    transfers_.emplace(t.get(), std::move(t));
    return request;
}

void WebClient::Poll() {
    if (transfers_.empty()) return;
    // Collect first: callbacks may start or cancel requests.
    const double now = emscripten_get_now();
    std::vector<void*> finished;
    for (const auto& [key, t] : transfers_)
        if (t->ended || now >= t->deadlineMs) finished.push_back(key);
    for (void* key : finished)
        Complete(key, 0);
}

// Ends the request of the transfer `key` with what the browser gave (or its time-out).
void WebClient::Complete(void* key, int) {
    auto it = transfers_.find(key);
    if (it == transfers_.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    auto request = t->request;
    WebError kind = WebError::None;
    std::string text;
    if (!t->ended) {
        kind = WebError::Timeout;
        text = "Request timeout: no reply within the request's time";
        Abandon(std::move(t));
    } else if (t->status == 0) {
        kind = WebError::Network;
        text =
            "Network error: no reply (the network failed, or the browser refused the reply: "
            "a server of another origin must allow it with CORS headers)";
    } else if (t->body.size() > t->maxReplyBytes) {
        kind = WebError::TooLarge;
        text = "Reply too large: over " + std::to_string(t->maxReplyBytes) + " bytes";
    } else {
        request->body_ = std::move(t->body);
        if (t->status >= 400) {
            kind = WebError::Http;
            text = "HTTP " + std::to_string(t->status);
        }
    }
    request->status_ = t ? t->status : 0;
    t.reset();
    request->Finish(kind, std::move(text));
}

void WebClient::Cancel(const std::shared_ptr<WebRequest>& request) {
    for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
        if (it->second->request != request) continue;
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers_.erase(it);
        if (!t->ended) Abandon(std::move(t));
        request->body_.clear();
        request->Finish(WebError::Cancelled, "Cancelled");
        return;
    }
}

}  // namespace engine
