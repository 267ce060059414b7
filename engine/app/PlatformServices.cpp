#include "engine/app/PlatformServices.h"

#include "engine/app/App.h"
#include "engine/core/Debugger.h"
#include "engine/device/AppQuit.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/WebClient.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace engine {
namespace {

int gPollHook = 0;

}  // namespace

void InstallPlatformServices(const std::filesystem::path& dataDir, bool headless) {
    auto store = SqliteKeyValueStore::OpenInFolder(dataDir);
    if (store->IsPersistent())
        Debugger::Log("store: " + (dataDir / SqliteKeyValueStore::kFileName).string());
    SetKeyValueStore(std::move(store));
    if (gPollHook) App::RemoveFrameHook(gPollHook);
    gPollHook = App::AddFrameHook([] { GetWebClient().Poll(); });
    SetQuitHandler([] { App::Quit(0); });
    if (headless)
        SetUrlOpener(std::make_unique<RecordingUrlOpener>());
    else
        SetUrlOpener(std::make_unique<DesktopUrlOpener>());
}

bool ShutdownPlatformServices() {
    if (gPollHook) App::RemoveFrameHook(gPollHook);
    gPollHook = 0;
    SetQuitHandler(nullptr);
    bool saved = GetKeyValueStore().Flush();
    SetKeyValueStore(nullptr);  // closes the file; later use gets a memory-only store
    return saved;
}

}  // namespace engine
