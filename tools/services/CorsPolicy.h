#pragma once
// Cross-origin replies, for a game page served from another origin than its services (the
// browser refuses such replies without these headers). A reply to a request that carries an
// Origin gets Access-Control-Allow-Origin: "*" for any origin (the services take no cookies or
// credentials), or, when allowed origins are given, the origin itself for those only, with
// Vary: Origin. A preflight (OPTIONS with Access-Control-Request-Method) is answered 204 with
// the methods GET, POST and HEAD and the headers it asked for. The admin endpoints get no
// cross-origin headers at all: a page of another origin must not read the request log, clear
// it or set faults.
#include <httplib.h>

#include <string>
#include <vector>

namespace services {

class CorsPolicy {
  public:
    // `allowedOrigins` empty: every origin; otherwise exact origins ("http://host:port").
    explicit CorsPolicy(std::vector<std::string> allowedOrigins = {});

    // Adds the reply headers for `req` to `res`; called for every reply.
    void Apply(const httplib::Request& req, httplib::Response& res) const;
    // Answers a preflight; false when `req` is not one (an ordinary OPTIONS request).
    bool Preflight(const httplib::Request& req, httplib::Response& res) const;

  private:
    // The value of Access-Control-Allow-Origin for `req`, empty for none.
    std::string AllowedOrigin(const httplib::Request& req) const;

    std::vector<std::string> allowedOrigins_;
};

}  // namespace services
