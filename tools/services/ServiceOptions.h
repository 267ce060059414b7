#pragma once
// Command line of p38-services:
//   p38-services --port N --db FILE [--config-file F]
//   p38-services --db FILE --dump-requests        (prints the stored requests as JSON)
// --port 0 picks a free port; the server prints "listening 127.0.0.1:<port>" on stdout once
// it accepts connections, which is how tests learn the port without a race.
#include <optional>
#include <string>

namespace services {

struct ServiceOptions {
    int port = 0;
    std::string dbFile;
    std::string configFile;  // served as the configuration; empty: the endpoint answers 404
    bool dumpRequests = false;
};

// The options, or nullopt with `error` set for a bad command line.
std::optional<ServiceOptions> ParseOptions(int argc, char** argv, std::string& error);

}  // namespace services
