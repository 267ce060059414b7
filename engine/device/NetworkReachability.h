#pragma once
// Whether the device can reach a network at all, as the system reports it: on a desktop, some
// interface other than loopback is up and running with an address; in a browser, the page is
// online. It says nothing of whether a given server answers. Tests switch the answer with
// SetNetworkReachable; nullopt goes back to the system's answer.
#include <optional>

namespace engine {

bool NetworkReachable();
void SetNetworkReachable(std::optional<bool> answer);

}  // namespace engine
