#include "CorsPolicy.h"

#include <algorithm>
#include <cctype>

#include "HeaderList.h"

namespace services {
namespace {

bool IsAdminPath(const std::string& path) {
    return path == "/admin" || path.rfind("/admin/", 0) == 0;
}

// The requested header names that are plain tokens, joined again; anything else is dropped
// rather than echoed into our reply.
std::string AllowedHeaders(const std::string& requested) {
    std::string out;
    for (std::string_view name : HeaderList(requested)) {
        bool token = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
        });
        if (!token) continue;
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

}  // namespace

CorsPolicy::CorsPolicy(std::vector<std::string> allowedOrigins)
    : allowedOrigins_(std::move(allowedOrigins)) {}

std::string CorsPolicy::AllowedOrigin(const httplib::Request& req) const {
    if (IsAdminPath(req.path) || !req.has_header("Origin")) return {};
    if (allowedOrigins_.empty()) return "*";
    std::string origin = req.get_header_value("Origin");
    bool listed =
        std::find(allowedOrigins_.begin(), allowedOrigins_.end(), origin) != allowedOrigins_.end();
    return listed ? origin : std::string();
}

void CorsPolicy::Apply(const httplib::Request& req, httplib::Response& res) const {
    // The reply depends on the Origin whenever origins are listed, also when this one is not.
    if (!allowedOrigins_.empty() && !IsAdminPath(req.path)) {
        std::string vary = res.get_header_value("Vary");
        if (vary.find("Origin") == std::string::npos) {
            res.headers.erase("Vary");
            res.set_header("Vary", vary.empty() ? "Origin" : vary + ", Origin");
        }
    }
    std::string origin = AllowedOrigin(req);
    if (origin.empty() || res.has_header("Access-Control-Allow-Origin")) return;
    res.set_header("Access-Control-Allow-Origin", origin);
}

bool CorsPolicy::Preflight(const httplib::Request& req, httplib::Response& res) const {
    if (req.method != "OPTIONS" || !req.has_header("Access-Control-Request-Method")) return false;
    res.status = 204;
    if (AllowedOrigin(req).empty()) return true;  // no headers: the browser refuses the request
    res.set_header("Access-Control-Allow-Methods", "GET, POST, HEAD");
    std::string headers = AllowedHeaders(req.get_header_value("Access-Control-Request-Headers"));
    if (!headers.empty()) res.set_header("Access-Control-Allow-Headers", headers);
    // A page on a public address reaching these services on a private one asks this too.
    if (req.get_header_value("Access-Control-Request-Private-Network") == "true")
        res.set_header("Access-Control-Allow-Private-Network", "true");
    res.set_header("Access-Control-Max-Age", "600");
    return true;
}

}  // namespace services
