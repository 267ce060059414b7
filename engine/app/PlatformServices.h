#pragma once
// Wires the platform services into the app in one call each way, so the app's start-up and
// shutdown stay short:
//   InstallPlatformServices: takes the data folder's lock (DataFolderLock), opens the
//     key/value store in the folder and installs it, polls the web client from a frame hook,
//     routes quit requests to App::Quit, and picks the URL opener (recording when headless,
//     xdg-open otherwise). When another game holds the folder it says so on stderr (and in a
//     message box in a window build), touches nothing and returns false: the caller must stop.
//   ShutdownPlatformServices: after the game's quit save, flushes and closes the store and
//     removes the frame hook, then lets the data folder go. Pending web requests are dropped.
//     A flush that fails is tried again for up to kQuitWaitMs (another process holding the
//     store lets it go); when it still fails the player is told (stderr, and a message box in
//     a window build) where the record's copy keeps the progress for the next launch.
#include <filesystem>

namespace engine {

constexpr int kQuitWaitMs = 5000;

[[nodiscard]] bool InstallPlatformServices(const std::filesystem::path& dataDir, bool headless);
// True when the store's last flush reached the disk.
bool ShutdownPlatformServices();

}  // namespace engine
