/*
 * Reads the arguments from left to right into an options struct whose defaults stand for whatever
 * is not given. The first unknown option or bad value ends the parse with a message, and a
 * repeated option keeps its last value.
 */
#include "engine/app/AppOptions.h"

#include <charconv>

namespace engine {

const char* AppOptions::Usage() {
    return "usage: pocket38 [--headless] [--size WxH] [--data-dir DIR] [--script FILE] [--scene "
           "NAME]";
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args,
                                            std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances the loop's own index, so the value is not read again as an option. The next
        // argument is taken whatever it looks like, even if it starts with dashes.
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
            // For 1280x720 the x is at index 4: the width is read from characters 0 to 3 and the
            // height from 5 on.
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
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Done after the loop, so the order of the options does not matter.
    if (!o.script.empty()) o.headless = true;  // scripted sessions run on the virtual clock
    return o;
}

}  // namespace engine
