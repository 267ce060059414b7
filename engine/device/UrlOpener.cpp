#include "engine/device/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Debugger.h"

extern char** environ;

namespace engine {

bool IsOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > 8192) return false;
    if (std::any_of(url.begin(), url.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return false;
    auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* allowed : {"http", "https", "mailto", "market", "amzn"})
        if (scheme == allowed) return true;
    return false;
}

DesktopUrlOpener::~DesktopUrlOpener() {
    Reap();
}

void DesktopUrlOpener::Reap() {
    // xdg-open hands the link to the browser and ends quickly; collect it so no zombie stays.
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
                    children_.end());
}

bool DesktopUrlOpener::Open(const std::string& url) {
    Reap();
    if (!IsOpenableUrl(url)) {
        Debugger::LogError("UrlOpener: refused to open \"" + url + "\"");
        return false;
    }
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Debugger::LogError("UrlOpener: cannot start xdg-open");
        return false;
    }
    children_.push_back(pid);
    return true;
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

void SetUrlOpener(std::unique_ptr<UrlOpener> opener) {
    ProcessOpener() = std::move(opener);
}

}  // namespace engine
