/*
 * Serves one configuration file over HTTP, opening it inside the handler, which holds its own copy
 * of the path.
 */
#include "ConfigService.h"

#include <fstream>
#include <iterator>

namespace services {

void RegisterConfigService(ServiceHost& host, const std::string& configFile) {
    host.AddEndpoint("config", ServiceHost::Method::Get,
                     R"(/(.*/)?RouletteSettings/config_(\d+)\.bytes)",
                     [configFile](const httplib::Request& req, httplib::Response& res) {
                         std::ifstream in(configFile, std::ios::binary);
                         // Group 1 is the optional path prefix, so the version digits are group 2:
                         // config_119.bytes gets 404 even when the file is readable.
                         if (req.matches[2] != "120" || configFile.empty() || !in) {
                             res.status = 404;
                             res.set_content("no such configuration", "text/plain");
                             return;
                         }
                         std::string bytes((std::istreambuf_iterator<char>(in)), {});
                         res.set_content(bytes, "application/octet-stream");
                     });
}

}  // namespace services
