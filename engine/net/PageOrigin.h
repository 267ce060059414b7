#pragma once
// The origin the program was served from: "https://host:port" for the browser build's page,
// "" on the desktop, which has none. A service named by an origin-relative path ("/time") is
// reached on this origin (ResolveOnOrigin), so a page served beside its services needs no
// cross-origin request, and the same settings mean offline where there is no origin.
#include <string>

namespace engine {

std::string PageOrigin();

// `url` when it is absolute or empty; an origin-relative path ("/x") on PageOrigin(), or ""
// (offline) when there is no origin.
std::string ResolveOnOrigin(const std::string& url);

}  // namespace engine
