// The web client's calls as the game makes them, the same on every backend (WebClient.cpp over
// libcurl, WebClientBrowser.cpp over the browser's fetch): the form defaults and the header
// checks, before the backend's Start.
#include "engine/net/WebClient.h"

#include <algorithm>

#include "engine/codec/UrlEncode.h"
#include "engine/core/Debugger.h"
#include "engine/net/HeaderText.h"

namespace engine {

std::shared_ptr<WebRequest> WebClient::Get(const std::string& url, const WebHeaders& headers,
                                           const WebRequestOptions& options) {
    return Begin(url, false, {}, headers, options);
}

std::shared_ptr<WebRequest> WebClient::PostForm(const std::string& url, std::string body,
                                                const WebHeaders& headers,
                                                const WebRequestOptions& options) {
    WebHeaders all = headers;
    bool hasType = std::any_of(all.begin(), all.end(), [](const auto& h) {
        return SameHeaderName(h.first, "Content-Type");
    });
    if (!hasType) all.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    return Begin(url, true, std::move(body), all, options);
}

std::shared_ptr<WebRequest> WebClient::PostForm(
    const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
    const WebHeaders& headers, const WebRequestOptions& options) {
    return PostForm(url, FormEncode(fields), headers, options);
}

std::shared_ptr<WebRequest> WebClient::Begin(const std::string& url, bool post, std::string body,
                                             const WebHeaders& headers,
                                             const WebRequestOptions& options) {
    WebHeaders sent;
    for (const auto& [name, value] : headers) {
        if (name.empty() || HasHeaderControl(name) || HasHeaderControl(value) ||
            name.find(':') != std::string::npos) {
            auto request = std::make_shared<WebRequest>(url);
            request->Finish(WebError::BadRequest, "Bad request: header " + name + " is malformed");
            return request;
        }
        if (SameHeaderName(name, "Content-Length")) {
            // The backend sends the real length itself; a second, possibly different, one would
            // make the request ambiguous to the server.
            if (value != std::to_string(body.size()))
                Debugger::Warn("WebClient: Content-Length " + value + " for a body of " +
                               std::to_string(body.size()) + " bytes; sending the real length");
            continue;
        }
        sent.emplace_back(name, value);
    }
    return Start(url, post, std::move(body), sent, options);
}

WebClient& GetWebClient() {
    static WebClient client;
    return client;
}

}  // namespace engine
