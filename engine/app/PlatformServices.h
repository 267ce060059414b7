#pragma once
// Wires the platform services into the app in one call each way, so the app's start-up and
// shutdown stay short:
//   InstallPlatformServices: opens the key/value store in the data folder and installs it,
//     polls the web client from a frame hook, routes quit requests to App::Quit, and picks the
//     URL opener (recording when headless, xdg-open otherwise).
//   ShutdownPlatformServices: after the game's quit save, flushes and closes the store and
//     removes the frame hook. Pending web requests are dropped.
#include <filesystem>

namespace engine {

void InstallPlatformServices(const std::filesystem::path& dataDir, bool headless);
// True when the store's last flush reached the disk.
bool ShutdownPlatformServices();

}  // namespace engine
