#include "engine/app/PlatformServices.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdio>

#include "engine/app/App.h"
#include "engine/core/Debugger.h"
#include "engine/device/AppQuit.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/WebClient.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/RecordCopy.h"
#include "engine/store/RecordStore.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace engine {
namespace {

int gPollHook = 0;
std::unique_ptr<DataFolderLock> gFolderLock;
std::filesystem::path gDataDir;
bool gHeadless = false;

// The store could be made or written in `dataDir` (then it must not be shared unlocked).
bool StoreWritable(const std::filesystem::path& dataDir) {
    const auto file = dataDir / SqliteKeyValueStore::kFileName;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return access(file.c_str(), W_OK) == 0;
    return access(dataDir.c_str(), W_OK) == 0;
}

}  // namespace

bool InstallPlatformServices(const std::filesystem::path& dataDir, bool headless) {
    gDataDir = dataDir;
    gHeadless = headless;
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
    if (outcome == DataFolderLock::Outcome::Unlockable && StoreWritable(dataDir)) {
        // Unlocked, a second game could write the same store: refuse rather than share it.
        const std::string text =
            "Pocket 38 cannot lock its data folder, so it cannot tell "
            "whether another game is using it: " +
            why +
            ". Remove what blocks the lock, or start with another "
            "--data-dir.";
        std::fprintf(stderr, "pocket38: %s\n", text.c_str());
        if (!headless)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pocket 38", text.c_str(), nullptr);
        return false;
    }
    if (!why.empty()) Debugger::Warn("data folder: " + why);
    SetKeyValueStore(OpenRecordStore(dataDir));
    RecordCopy::SetFile(dataDir / RecordCopy::kFileName);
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
    // The app has closed its log by now; what happens to the last save belongs in it too.
    const bool logged =
        !gDataDir.empty() && Debugger::SetLogFile((gDataDir / App::kLogFileName).string());
    KeyValueStore& store = GetKeyValueStore();
    bool saved = store.Flush();
    if (!saved) {
        // Most often another program holds the file a moment (a backup, a second copy of
        // the store opened by hand): worth a few seconds at the quit.
        Debugger::Log("store: the quit save did not reach the store; trying again for up to " +
                      std::to_string(kQuitWaitMs / 1000) + " s");
        saved = store.FlushWaiting(kQuitWaitMs);
    }
    if (saved) {
        SetKeyValueStore(nullptr);  // closes the file; later use gets a memory-only store
        if (logged) Debugger::SetLogFile("");
        gFolderLock.reset();
        return true;
    }
    const std::string text =
        RecordCopy::LastWriteKept()
            ? "Pocket 38 could not save to its store. Your progress is kept in " +
                  RecordCopy::File().string() + " and comes back the next time you play."
            : "Pocket 38 could not save your progress: its store and the record's copy could "
              "not be written (see the log in " +
                  gDataDir.string() + ").";
    Debugger::LogError("store: " + text);
    std::fprintf(stderr, "pocket38: %s\n", text.c_str());
    if (!gHeadless)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Pocket 38", text.c_str(), nullptr);
    SetKeyValueStore(nullptr);
    if (logged) Debugger::SetLogFile("");
    gFolderLock.reset();
    return false;
}

}  // namespace engine
