#pragma once
// Whether the device can reach a network at all, as the system reports it: on a desktop, some
// interface other than loopback is up and running with an address; in a browser, the page is
// online. It says nothing of whether a given server answers. A server on this device itself
// (a URL whose host is loopback) needs no network and is always reachable. Tests switch the
// answer with SetNetworkReachable; nullopt goes back to the system's answer.
#include <optional>
#include <string_view>

namespace engine {

bool NetworkReachable(std::string_view url = {});

// Whether the URL names a server on this device (its host is localhost or a loopback address).
bool IsOnThisDevice(std::string_view url);
void SetNetworkReachable(std::optional<bool> answer);

}  // namespace engine
