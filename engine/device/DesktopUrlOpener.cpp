/*
 * Hands accepted links to xdg-open as a child process and returns without waiting for it. The
 * process ids are kept so that later calls to Open, and the destructor, can collect the children
 * that have ended.
 */
#include "engine/device/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "engine/core/Debugger.h"

extern char** environ;

namespace engine {

DesktopUrlOpener::~DesktopUrlOpener() {
    Reap();
}

// With WNOHANG, waitpid gives 0 while the child runs, and that id is kept. An ended child or an
// error drops it.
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
    // The result is the error number itself; errno is not used.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Debugger::LogError("UrlOpener: cannot start xdg-open");
        return false;
    }
    children_.push_back(pid);
    return true;
}

}  // namespace engine
