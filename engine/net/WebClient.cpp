/*
 * Runs HTTP requests on one libcurl multi handle, driven from the caller's thread. Start
 * configures an easy handle and stores its Transfer in a map keyed by that handle; Poll advances
 * them all and passes the ended ones to Complete, which turns curl's result into a WebError and
 * finishes the request. Complete and Cancel both take the transfer out of the map before
 * finishing, because the callback may call back into the client.
 */
#include "engine/net/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>

#include "engine/net/HeaderText.h"

namespace engine {
namespace {

void GlobalInit() {
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

}  // namespace

// Owns what the easy handle only points to: the header list, the post body, the error buffer and
// itself as write target. It must therefore stay at one address and outlive the transfer.
struct WebClient::Transfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool post = false;
    std::string postBody;
    size_t maxReplyBytes = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // Appends a chunk only if the whole of it fits. With a cap of 100 and 90 bytes held, 10 more
    // are taken, while 20 more set tooLarge and stop the transfer.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        size_t n = size * count;
        std::string& body = t->request->body_;
        if (body.size() + n > t->maxReplyBytes) {
            t->tooLarge = true;
            return 0;  // makes curl stop with a write error
        }
        body.append(data, n);
        return n;
    }
};

WebClient::WebClient() {
    GlobalInit();
    multi_ = curl_multi_init();
    if (!multi_) std::abort();  // only out of memory
}

// Handles must leave the multi handle before they are cleaned up, and the multi handle goes last.
WebClient::~WebClient() {
    for (auto& [easy, transfer] : transfers_)
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    transfers_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<WebRequest> WebClient::Start(const std::string& url, bool post, std::string body,
                                             const WebHeaders& headers,
                                             const WebRequestOptions& options) {
    auto t = std::make_unique<Transfer>();
    t->request = std::make_shared<WebRequest>(url);
    t->post = post;
    t->postBody = std::move(body);
    auto request = t->request;
    // The caller gets an already finished request here, and the local Transfer is freed on return.
    auto fail = [&](const std::string& why) {
        request->Finish(WebError::BadRequest, "Bad request: " + why);
        return request;
    };
    t->easy = curl_easy_init();
    if (!t->easy) return fail("out of memory");
    CURL* e = t->easy;
    for (const auto& [name, value] : headers) {
        // "Name;" is curl's form for a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        t->headers = curl_slist_append(t->headers, line.c_str());
    }
    t->maxReplyBytes = options.maxReplyBytes;
    // The floor gives at least 1 ms, because curl reads a time-out of 0 as no limit. 2.5 seconds
    // becomes 2500.
    long timeoutMs = static_cast<long>(std::max(0.001, options.timeoutSeconds) * 1000);

    curl_easy_setopt(e, CURLOPT_URL, request->Url().c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure request never follows a redirect to plain HTTP, where its reply could be forged.
    const bool secure = SameHeaderName(request->Url().substr(0, 8), "https://");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    // Negative values become 0, which refuses redirects; curl takes -1 as unlimited.
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, options.maxRedirects)));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    // Refuses a reply early when its declared length is over the cap. Write catches those that
    // declare no length.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxReplyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (t->post) {
        // No "Expect: 100-continue" round trip for large bodies; our servers answer at once.
        t->headers = curl_slist_append(t->headers, "Expect:");
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // curl does not copy this data, so it points into the Transfer. The explicit size lets the
        // body contain NUL bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(t->postBody.size()));
    }
    // Must follow the last append, since appending to an empty list creates its head.
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK)
        return fail("cannot start the transfer");
    // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to curl stay
    // valid.
    transfers_.emplace(e, std::move(t));
    return request;
}

void WebClient::Poll() {
    auto* multi = static_cast<CURLM*>(multi_);
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi, &running);
    // Collect first: callbacks may start or cancel requests.
    std::vector<std::pair<CURL*, CURLcode>> finished;
    int queued = 0;
    // The message is only valid until its handle is removed, so handle and result are copied out.
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued))
        if (msg->msg == CURLMSG_DONE) finished.emplace_back(msg->easy_handle, msg->data.result);
    for (auto [easy, code] : finished)
        Complete(easy, code);
}

void WebClient::Complete(void* easy, int curlCode) {
    auto it = transfers_.find(easy);
    // An earlier callback in the same Poll may have cancelled this transfer.
    if (it == transfers_.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);

    auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    t->request->status_ = status;
    std::string detail = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
    WebError kind = WebError::None;
    std::string text;
    // Tested first because a stop from Write arrives as a write error, which would otherwise be
    // reported as a network error.
    if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        kind = WebError::TooLarge;
        text = "Reply too large: over " + std::to_string(t->maxReplyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        switch (code) {
            case CURLE_UNSUPPORTED_PROTOCOL:
            case CURLE_URL_MALFORMAT:
                kind = WebError::BadRequest;
                text = "Bad request";
                break;
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_RESOLVE_PROXY:
                kind = WebError::Dns;
                text = "Cannot resolve host";
                break;
            case CURLE_COULDNT_CONNECT:
                kind = WebError::Connect;
                text = "Cannot connect";
                break;
            case CURLE_OPERATION_TIMEDOUT:
                kind = WebError::Timeout;
                text = "Request timeout";
                break;
            case CURLE_SSL_CONNECT_ERROR:
            case CURLE_PEER_FAILED_VERIFICATION:
            case CURLE_SSL_CERTPROBLEM:
            case CURLE_SSL_CIPHER:
            case CURLE_SSL_CACERT_BADFILE:
            case CURLE_SSL_ISSUER_ERROR:
            case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
            case CURLE_SSL_INVALIDCERTSTATUS:
                kind = WebError::Tls;
                text = "TLS failure";
                break;
            default:
                kind = WebError::Network;
                text = "Network error";
                break;
        }
        text += ": " + detail;
    } else if (status >= 400) {
        // curl counts a 404 as a successful transfer, so the status is checked here. The body is
        // kept for the caller to read.
        kind = WebError::Http;
        text = "HTTP " + std::to_string(status);
    }
    if (kind == WebError::TooLarge) t->request->body_.clear();
    auto request = t->request;
    t.reset();  // the easy handle goes before the callback can start new ones
    request->Finish(kind, std::move(text));
}

// Searches by request because the map is keyed by handle. A request that has already finished is
// not found, and nothing happens.
void WebClient::Cancel(const std::shared_ptr<WebRequest>& request) {
    for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
        if (it->second->request != request) continue;
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->first);
        // Destroys the Transfer and invalidates the iterator, hence the return straight after
        // finishing.
        transfers_.erase(it);
        request->body_.clear();
        request->Finish(WebError::Cancelled, "Cancelled");
        return;
    }
}

}  // namespace engine
