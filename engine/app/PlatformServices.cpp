/*
 * Sets up and takes down the process-wide services around the data folder's lock: the lock is
 * taken before the store is opened and let go after the store is closed. The lock and the frame
 * hook's id stay here between the two calls, so shutdown can release them.
 */
#include "engine/app/PlatformServices.h"

#include <SDL.h>

#include <cstdio>

#include "engine/app/App.h"
#include "engine/core/Debugger.h"
#include "engine/device/AppQuit.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/WebClient.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/RecordStore.h"

namespace engine {
namespace {

// 0 means that no hook is installed.
int gPollHook = 0;
std::unique_ptr<DataFolderLock> gFolderLock;

}  // namespace

bool InstallPlatformServices(const std::filesystem::path& dataDir, bool headless) {
    DataFolderLock::Outcome outcome;
    std::string why;
    gFolderLock = DataFolderLock::Acquire(dataDir, outcome, why);
    if (outcome == DataFolderLock::Outcome::HeldByOther) {
        // Nothing is logged: the log file belongs to the game that holds the folder.
        std::fprintf(stderr, "pocket38: %s\n", why.c_str());
        if (!headless)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pocket 38", why.c_str(), nullptr);
        return false;
    }
    // A folder that cannot be locked is still used, with only a warning.
    if (outcome == DataFolderLock::Outcome::Unlockable) Debugger::Warn("data folder: " + why);
    SetKeyValueStore(OpenRecordStore(dataDir));
    // A second install replaces the hook, so the client is not polled twice a frame.
    if (gPollHook) App::RemoveFrameHook(gPollHook);
    gPollHook = App::AddFrameHook([] { GetWebClient().Poll(); });
    SetQuitHandler([] { App::Quit(0); });
    if (headless)
        SetUrlOpener(std::make_unique<RecordingUrlOpener>());
    else
        SetUrlOpener(std::make_unique<DesktopUrlOpener>());
    return true;
}

bool ShutdownPlatformServices() {
    if (gPollHook) App::RemoveFrameHook(gPollHook);
    gPollHook = 0;
    SetQuitHandler(nullptr);
    // Flushed while the real store is still installed; after the next line the result would be
    // that of its replacement.
    bool saved = GetKeyValueStore().Flush();
    SetKeyValueStore(nullptr);  // closes the file; later use gets a memory-only store
    gFolderLock.reset();
    return saved;
}

}  // namespace engine
