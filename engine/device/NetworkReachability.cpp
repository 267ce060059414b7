#include "engine/device/NetworkReachability.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

namespace engine {
namespace {

std::optional<bool>& Switched() {
    static std::optional<bool> answer;
    return answer;
}

bool SystemAnswer() {
#if defined(__EMSCRIPTEN__)
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
#else
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* a = list; a && !up; a = a->ifa_next) {
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK)) continue;
        const bool running = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        const int family = a->ifa_addr->sa_family;
        up = running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return up;
#endif
}

}  // namespace

bool NetworkReachable() {
    if (const std::optional<bool>& answer = Switched()) return *answer;
    return SystemAnswer();
}

void SetNetworkReachable(std::optional<bool> answer) {
    Switched() = answer;
}

}  // namespace engine
