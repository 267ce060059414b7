/*
 * Turns the command line into a ServiceOptions value in one left-to-right pass, then checks what
 * can only be known once every argument has been seen. The first bad argument ends the pass with a
 * message in `error` and an empty result, which main prints together with the usage text. Options
 * may come in any order; when one that holds a single value is repeated, the last value wins.
 */
#include "ServiceOptions.h"

#include <charconv>
#include <filesystem>
#include <string_view>

namespace services {

const char* Usage() {
    return "usage: p38-services --port N --db FILE [--config-file F] [--static-dir DIR]\n"
           "                    [--allow-origin ORIGIN]... [--listen ADDRESS] [--log-limit N]\n"
           "       p38-services --db FILE --dump-requests\n"
           "       p38-services --help\n";
}

std::optional<ServiceOptions> ParseOptions(int argc, char** argv, std::string& error) {
    ServiceOptions options;
    // Port 0 is both the default and a valid request for a free port, so the number alone can't
    // tell whether --port was given.
    bool havePort = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Moves `i` onto the value it returns, so the loop's own ++i then lands on the next
        // option. Null means the line ended early and `error` is already set.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--port") {
            const char* v = value();
            if (!v) return std::nullopt;
            std::string_view text(v);
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), options.port);
            // Checking `end` refuses trailing text: "80x" parses as 80 but stops at the x.
            if (ec != std::errc() || end != text.data() + text.size() || options.port < 0 ||
                options.port > 65535) {
                error = "--port wants a number from 0 to 65535";
                return std::nullopt;
            }
            havePort = true;
        } else if (arg == "--db") {
            const char* v = value();
            if (!v) return std::nullopt;
            options.dbFile = v;
        } else if (arg == "--config-file") {
            const char* v = value();
            if (!v) return std::nullopt;
            options.configFile = v;
        } else if (arg == "--static-dir") {
            const char* v = value();
            if (!v) return std::nullopt;
            options.staticDir = v;
            // With an error_code, a path that can't be examined yields false instead of throwing.
            std::error_code ec;
            if (!std::filesystem::is_directory(v, ec)) {
                error = "--static-dir " + options.staticDir + " is not a folder";
                return std::nullopt;
            }
        } else if (arg == "--allow-origin") {
            const char* v = value();
            if (!v) return std::nullopt;
            std::string_view origin(v);
            // An origin is scheme://host[:port], nothing after it; a slip such as a trailing
            // "/" would silently match no browser's Origin header.
            auto scheme = origin.find("://");
            if (scheme == std::string_view::npos || scheme == 0 ||
                origin.find('/', scheme + 3) != std::string_view::npos ||
                origin.size() == scheme + 3) {
                error = "--allow-origin wants scheme://host[:port], e.g. http://127.0.0.1:8000";
                return std::nullopt;
            }
            options.allowedOrigins.emplace_back(origin);
        } else if (arg == "--listen") {
            const char* v = value();
            if (!v) return std::nullopt;
            options.listenAddress = v;
        } else if (arg == "--log-limit") {
            const char* v = value();
            if (!v) return std::nullopt;
            std::string_view text(v);
            auto [end, ec] =
                std::from_chars(text.data(), text.data() + text.size(), options.logLimit);
            // The type is unsigned, so from_chars itself rejects "-1"; the comparison is left to
            // catch 0.
            if (ec != std::errc() || end != text.data() + text.size() || options.logLimit < 1) {
                error = "--log-limit wants a number of requests, at least 1";
                return std::nullopt;
            }
        } else if (arg == "--dump-requests") {
            options.dumpRequests = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
            // Returns before the required options are checked, so --help works alone, but a bad
            // argument ahead of it still fails.
            return options;
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    if (options.dbFile.empty()) {
        error = "--db FILE is required";
        return std::nullopt;
    }
    // Dumping the log never binds a socket, so it needs only --db.
    if (!havePort && !options.dumpRequests) {
        error = "--port N is required";
        return std::nullopt;
    }
    return options;
}

}  // namespace services
