// The system's link opener in the browser: a new tab (or the app the phone hands the link
// to), never the game's own tab. Without a tap just before, browsers may block it: that is a
// refusal, logged.
#include "engine/device/UrlOpener.h"

#include <emscripten/emscripten.h>

#include "engine/core/Debugger.h"

namespace engine {
namespace {

// 1 when the browser opened it; the page it opens gets no handle on the game's.
EM_JS(int, OpenInBrowser, (const char* url), {
    try {
        const w = window.open(UTF8ToString(url), "_blank");
        if (!w) return 0;
        w.opener = null;
        return 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace

DesktopUrlOpener::~DesktopUrlOpener() = default;

void DesktopUrlOpener::Reap() {}

bool DesktopUrlOpener::Open(const std::string& url) {
    (void)children_;  // the desktop's xdg-open processes
    if (!IsOpenableUrl(url)) {
        Debugger::LogError("UrlOpener: refused to open \"" + url + "\"");
        return false;
    }
    if (!OpenInBrowser(url.c_str())) {
        Debugger::LogError("UrlOpener: the browser did not open \"" + url + "\"");
        return false;
    }
    return true;
}

}  // namespace engine
