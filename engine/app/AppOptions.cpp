/*
 * Turns the argument list into an AppOptions value in one pass from left to right, stopping at the
 * first word it cannot accept. Parse starts from the struct's defaults, so an option that is
 * absent keeps its default and one given twice keeps the last value. The list must hold the
 * arguments alone: a program name at its head would be refused as an unknown option.
 */
#include "engine/app/AppOptions.h"

#include <charconv>

namespace engine {

const char* AppOptions::Usage() {
    return "usage: pocket38 [--headless] [--size WxH] [--data-dir DIR] [--script FILE] [--scene "
           "NAME]\n"
           "  --headless      no window (a virtual clock, drawing off screen)\n"
           "  --size WxH      the screen in pixels (default 1280x720)\n"
           "  --data-dir DIR  where the record and the log are kept (default "
           "$XDG_DATA_HOME/pocket38,\n"
           "                  else ~/.local/share/pocket38)\n"
           "  --script FILE   play a scripted session (headless; see docs/engine.md)\n"
           "  --scene NAME    start on another scene\n"
           "  --help          this text";
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args,
                                            std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances i past the word it takes, so the loop does not read that word as an option. The
        // next word is taken whatever it looks like: "--script --headless" asks for a script
        // called "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--size") {
            std::string v;
            if (!value(v)) return std::nullopt;
            const auto x = v.find('x');
            int w = 0, h = 0;
            // For "1280x720" x is 4, so w is read from characters 0 to 3 and h from 5 onwards. A
            // number too large for an int makes from_chars report an error, which ends in the same
            // message as a missing x.
            const bool ok =
                x != std::string::npos &&
                std::from_chars(v.data(), v.data() + x, w).ec == std::errc() &&
                std::from_chars(v.data() + x + 1, v.data() + v.size(), h).ec == std::errc();
            if (!ok || w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = "--size wants WxH, e.g. 1280x720";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            if (o.dataDir.empty()) {
                error = "--data-dir needs a folder (an empty one would mean the current folder)";
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
            if (o.script.empty()) {
                error = "--script needs a file";
                return std::nullopt;
            }
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the list still fails the whole
            // call.
            o.help = true;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Set after the loop, so --script implies headless wherever it stands in the list.
    if (!o.script.empty()) o.headless = true;  // scripted sessions run on the virtual clock
    return o;
}

}  // namespace engine
