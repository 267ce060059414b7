/*
 * Answers each step of a countdown with a redirect to the next lower number: /redirect/2 leads to
 * 1, then to 0, which ends it.
 */
#include "RedirectService.h"

namespace services {

void RegisterRedirectService(ServiceHost& host) {
    host.AddEndpoint("redirect", ServiceHost::Method::Get, R"(/redirect/(\d{1,4}))",
                     [](const httplib::Request& req, httplib::Response& res) {
                         // The pattern admits four digits at most, so the conversion cannot
                         // overflow.
                         int n = std::stoi(req.matches[1]);
                         if (n == 0) {
                             res.set_content("arrived", "text/plain");
                             return;
                         }
                         res.set_redirect("/redirect/" + std::to_string(n - 1), 302);
                     });
}

}  // namespace services
