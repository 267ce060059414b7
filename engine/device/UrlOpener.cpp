/*
 * Checks links against a list of schemes and holds the process-wide opener, which is chosen at the
 * first request unless one was set before.
 */
#include "engine/device/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Debugger.h"

namespace engine {

bool IsOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > 8192) return false;
    // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed, and
    // links with UTF-8 text would be refused as control characters.
    if (std::any_of(url.begin(), url.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return false;
    // The first colon ends the scheme, so a port later in the link does not matter. Text without a
    // colon, such as "--help", is refused.
    auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* allowed : {"http", "https", "mailto", "market", "amzn"})
        if (scheme == allowed) return true;
    return false;
}

bool RecordingUrlOpener::Open(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Debugger::LogError("UrlOpener: refused to open \"" + url + "\"");
        return false;
    }
    opened_.push_back(url);
    return true;
}

namespace {

std::unique_ptr<UrlOpener>& ProcessOpener() {
    static std::unique_ptr<UrlOpener> opener;
    return opener;
}

}  // namespace

UrlOpener& GetUrlOpener() {
    auto& opener = ProcessOpener();
    // Chosen once; later changes to the environment have no effect. An empty display variable
    // counts as unset.
    if (!opener) {
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((x11 && *x11) || (wayland && *wayland))
            opener = std::make_unique<DesktopUrlOpener>();
        else
            opener = std::make_unique<RecordingUrlOpener>();
    }
    return *opener;
}

// Frees the previous opener, so references to it end here. Null makes the next GetUrlOpener choose
// again.
void SetUrlOpener(std::unique_ptr<UrlOpener> opener) {
    ProcessOpener() = std::move(opener);
}

}  // namespace engine
