#pragma once
// Command line of p38-services:
//   p38-services --port N --db FILE [--config-file F] [--static-dir DIR]
//                [--allow-origin ORIGIN]... [--listen ADDRESS] [--log-limit N]
//   p38-services --db FILE --dump-requests        (prints the stored requests as JSON)
//   p38-services --help                           (the usage, on stdout)
// --port 0 picks a free port; the server prints "listening <address>:<port>" on stdout once
// it accepts connections, which is how tests learn the port without a race.
// --static-dir serves a built folder (the browser build) on the same origin as the services.
// --allow-origin limits cross-origin readers to the origins given (default: any origin).
// --listen 0.0.0.0 serves the local network too (a phone at hand); the default and every test
// stay on 127.0.0.1.
// --log-limit keeps only the newest N stored requests (default RequestLog::kDefaultMaxRequests).
#include <optional>
#include <string>
#include <vector>

#include "RequestLog.h"

namespace services {

struct ServiceOptions {
    int port = 0;
    std::string dbFile;
    std::string configFile;  // served as the configuration; empty: the endpoint answers 404
    std::string staticDir;   // empty: no files served
    std::vector<std::string> allowedOrigins;  // empty: any origin
    std::string listenAddress = "127.0.0.1";
    bool dumpRequests = false;
    size_t logLimit = RequestLog::kDefaultMaxRequests;
    bool help = false;  // print the usage and stop; nothing else is checked
};

const char* Usage();

// The options, or nullopt with `error` set for a bad command line.
std::optional<ServiceOptions> ParseOptions(int argc, char** argv, std::string& error);

}  // namespace services
