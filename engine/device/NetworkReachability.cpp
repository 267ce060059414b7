/*
 * Decides reachability in a fixed order: an answer set by SetNetworkReachable wins, then a
 * loopback host counts as reachable, and only then is the system asked.
 */
#include "engine/device/NetworkReachability.h"

#include <arpa/inet.h>

#include <cctype>
#include <string>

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
    // A failed query counts as no network.
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // The system may list an interface without an address, so the pointer is checked before
        // its family is read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK)) continue;
        const bool running = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        const int family = a->ifa_addr->sa_family;
        up = running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return up;
#endif
}

// The host of "scheme://[user@]host[:port]/...", lower-case; empty when the text has none.
std::string HostOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = url.substr(scheme + 3);
    // The host part is cut off before the search for '@', so an '@' in the path or query is not
    // taken for the end of a user name.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos)
        rest = rest.substr(at + 1);
    std::string_view host = rest;
    if (!rest.empty() && rest.front() == '[') {
        // The brackets keep the colons of an IPv6 address apart from the port: in "[::1]:8080" the
        // ']' is at 4, so 3 characters from position 1 give "::1".
        host = rest.substr(1, rest.find(']') - 1);  // npos - 1: to the end
    } else if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
        host = rest.substr(0, colon);
    }
    std::string lower(host);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

bool IsOnThisDevice(std::string_view url) {
    const std::string host = HostOf(url);
    if (host == "localhost" || host == "::1") return true;
    in_addr v4{};
    // All of 127.x.x.x counts, as only the top byte is compared. inet_pton wants a full dotted
    // address, so a name such as "127.example" fails.
    return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

bool NetworkReachable(std::string_view url) {
    // Tests whether an answer is set, not its value: a set false is returned even for a loopback
    // URL.
    if (const std::optional<bool>& answer = Switched()) return *answer;
    if (IsOnThisDevice(url)) return true;
    return SystemAnswer();
}

void SetNetworkReachable(std::optional<bool> answer) {
    Switched() = answer;
}

}  // namespace engine
